#pragma once
#include <string_view>
#include <utility>

#include "engine/scene/EnumInfo.h"

namespace eng {

// Which master volume a sound answers to; the game's settings set both.
enum class AudioGroup { Sfx, Music };

template <>
struct EnumInfo<AudioGroup> {
    static constexpr std::pair<std::string_view, AudioGroup> values[] = {{"sfx", AudioGroup::Sfx},
                                                                         {"music", AudioGroup::Music}};
};

}  // namespace eng
