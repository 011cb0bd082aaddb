#pragma once
#include <cstdint>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/scene/Field.h"
#include "engine/scene/LayerMask.h"

// The shared tuning asset of the play scene. The member initialisers are the
// defaults of a fresh asset; the values in use come from content.
struct GameData {
    eng::Vec2Int coinPickValues{0, 0};
    int32_t pickUpVitaminValue = 30;
    int32_t pickUpFlashlightTime = 30;
    int32_t fullBatteryTime = 90;
    float defaultSoundDistance = 24;
    eng::Vec2 romRangeX{-9, 9};
    eng::Vec2 romRangeY{-5.4f, -2.1f};
    eng::LayerMask playerLM;
    eng::LayerMask monsterLM;
    eng::LayerMask obstacleLM;

    // Coins given by one picked coin: both ends of the range included.
    int32_t getCoinPickValue() const;

    static constexpr auto fields = std::tuple{
        eng::Field{"coinPickValues", &GameData::coinPickValues},
        eng::Field{"pickUpVitaminValue", &GameData::pickUpVitaminValue},
        eng::Field{"pickUpFlashlightTime", &GameData::pickUpFlashlightTime},
        eng::Field{"fullBatteryTime", &GameData::fullBatteryTime},
        eng::Field{"defaultSoundDistance", &GameData::defaultSoundDistance},
        eng::Field{"romRangeX", &GameData::romRangeX},
        eng::Field{"romRangeY", &GameData::romRangeY},
        eng::Field{"playerLM", &GameData::playerLM},
        eng::Field{"monsterLM", &GameData::monsterLM},
        eng::Field{"obstacleLM", &GameData::obstacleLM},
    };
};
