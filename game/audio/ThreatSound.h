#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/ClipAsset.h"
#include "engine/scene/Field.h"
#include "game/core/Enums.h"

// One sound that warns of danger: the clip, the words a caption uses for it,
// and the kind it gives away.
struct ThreatSound {
    eng::ClipAsset clip;
    std::string caption;
    EMonster monster = EMonster::None;

    static constexpr auto fields = std::tuple{
        eng::Field{"clip", &ThreatSound::clip},
        eng::Field{"caption", &ThreatSound::caption},
        eng::Field{"monster", &ThreatSound::monster},
    };
};

// The table of warning sounds, a data asset in content.
struct ThreatSoundTable {
    std::vector<ThreatSound> sounds;
    // Sources farther aside than this are said to come from a side.
    float sideDistance = 2;

    static constexpr auto fields = std::tuple{
        eng::Field{"sounds", &ThreatSoundTable::sounds},
        eng::Field{"sideDistance", &ThreatSoundTable::sideDistance},
    };
};
