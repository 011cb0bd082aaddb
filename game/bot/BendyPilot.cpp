/*
 * Looks up the room's active Bendy for both the statue check and the pilot, and judges it awake by
 * its picture.
 */
#include "game/bot/BendyPilot.h"

#include "game/monsters/bendy/Bendy.h"
#include "game/world/Room.h"

namespace {
const Bendy* Standing(const Room& room) {
    for (const auto& ref : room.allMonsters) {
        // An empty entry casts to null too, so it is skipped like another kind.
        const auto* bendy = dynamic_cast<const Bendy*>(ref.get());
        if (bendy && bendy->gameObject().activeInHierarchy()) return bendy;
    }
    return nullptr;
}
}  // namespace

bool BendyPilot::StatueIn(const Room& room) {
    return Standing(room) != nullptr;
}

const Monster* BendyPilot::Find(const Room& room) const {
    return Standing(room);
}

bool BendyPilot::LooksAwake(const Monster& monster) const {
    const eng::GameObject* picture = monster.gfx();
    // Without a picture it counts as still asleep.
    return picture && picture->activeInHierarchy();
}
