#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

// Every room template of the content's room groups, in group order: what a
// benchmark copies to build a run longer than the shipped one.
inline std::vector<const eng::GameObject*> RoomTemplates(const GamePlay& gamePlay) {
    std::vector<const eng::GameObject*> templates;
    for (const RoomGroup& group : gamePlay.roomGroups) {
        for (const auto& room : group.rooms) {
            if (room) templates.push_back(room.object());
        }
    }
    return templates;
}
