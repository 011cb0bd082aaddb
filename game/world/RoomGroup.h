#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/AssetLibrary.h"

class Room;

// One group of the chain: its room templates, used once each per run in a
// random order.
struct RoomGroup {
    std::vector<eng::Template<Room>> rooms;

    static constexpr auto fields = std::tuple{eng::Field{"rooms", &RoomGroup::rooms}};
};
