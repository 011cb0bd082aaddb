#pragma once
#include "engine/scene/FieldIO.h"

namespace eng {
class KeyValueStore;
}

// Asked once, on the first launch: may the game send analytics and show
// personalised ads. The answer is stored and can be changed in the settings.
class ConsentUI : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    static bool Answered();
    static void Answer(bool accept);
    static bool AnsweredIn(eng::KeyValueStore& store);
    static void AnswerIn(eng::KeyValueStore& store, bool accept);

    void Awake() override;
    void _Accept();
    void _Decline();
};
