#pragma once
#include "engine/scene/FieldIO.h"
#include "game/core/Enums.h"

// The death screen: it names the killer and the doors reached. The revive
// and new-run choices come with its menu.
class PepsiUI : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    EMonster killer = EMonster::None;
    int32_t doorsReached = 0;

    void Open(EMonster monster, int32_t doors);
};
