#pragma once
#include "engine/scene/FieldIO.h"

class Furniture;

// The one interaction prompt of the play scene.
class NotifiItemManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> notifiObj;

    static constexpr auto fields = std::tuple{eng::Field{"notifiObj", &NotifiItemManager::notifiObj}};

    eng::Ref<Furniture> currentNotifiItem;

    // Hides the prompt whoever it belongs to.
    void Close();
};
