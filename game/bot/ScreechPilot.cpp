/*
 * Answers the start of a hiss with a short push against the facing direction. When the monster is
 * passive, Act hands over to Dawdle, which stands once per room near the exit door. Both keep
 * their deadlines as frame numbers, so they carry on over later calls.
 */
#include "game/bot/ScreechPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// Nothing in sight: no monster shows itself in the room.
bool LooksQuiet(const Room& room) {
    for (const auto& monster : room.allMonsters) {
        const eng::GameObject* picture = monster ? monster->gfx() : nullptr;
        if (picture && picture->activeInHierarchy()) return false;
    }
    return true;
}
}  // namespace

bool ScreechPilot::Dawdle(Autopilot& bot, const Player& player, const Room& room) {
    const Door* door = room.exitDoor.get();
    if (!door || player.hidden) return false;
    if (bot.frame() < dawdleUntil_ && dawdledIn_ == room.roomId) {
        bot.Steer({0, 0});
        return true;
    }
    if (dawdledIn_ == room.roomId || !LooksQuiet(room)) return false;
    // kDawdleReach holds the two ends of a range along x, not a point: the wait starts with the
    // door 2.8 to 4 ahead in positive x.
    const eng::Vec2 d = door->transform().position().xy() - player.pos;
    // Short of the doorway, which would take a push as a walk through.
    if (d.x > kDawdleReach.y || d.x < kDawdleReach.x || std::fabs(d.y) > 1) return false;
    // Marking the room as the wait starts makes it happen once: begun at frame 100, it holds
    // through 819, and after that the room check above turns it down.
    dawdledIn_ = room.roomId;
    dawdleUntil_ = bot.frame() + kDawdleFrames;
    bot.Steer({0, 0});
    return true;
}

bool ScreechPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Creech)) return Dawdle(bot, player, room);
    const ThreatSoundTable* table = gamePlay.data().threatSounds.get();
    if (!table) return false;
    bool hears = false;
    for (const HeardThreat& heard : bot.Heard(*table))
        hears |= heard.sound->monster == EMonster::RoomMonster_Creech;
    if (hears && !hearing_ && !player.hidden) {
        // It is always right behind: the way back is where it hangs.
        turnTo_ = -player.axisDir.x;
        turnUntil_ = bot.frame() + kTurnFrames;
    }
    // Updated after the test above, which needs the previous value to tell a new hiss from one
    // going on. A hiss that began in hiding is noted too, so coming out during it starts no turn.
    hearing_ = hears;
    if (bot.frame() > turnUntil_) return false;
    bot.Steer({float(turnTo_), 0});
    return true;
}
