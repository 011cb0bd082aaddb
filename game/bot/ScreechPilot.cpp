#include "game/bot/ScreechPilot.h"

#include "game/bot/Autopilot.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

bool ScreechPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room&) {
    if (bot.IsPassive(EMonster::RoomMonster_Creech)) return false;
    const ThreatSoundTable* table = gamePlay.data().threatSounds.get();
    if (!table) return false;
    heard_.reserve(16);
    ThreatHearing::Listen(*table, heard_);
    bool hears = false;
    for (const HeardThreat& heard : heard_)
        hears |= heard.sound->monster == EMonster::RoomMonster_Creech;
    if (hears && !hearing_ && !player.hidden) {
        // It is always right behind: the way back is where it hangs.
        turnTo_ = -player.axisDir.x;
        turnUntil_ = bot.frame() + kTurnFrames;
    }
    hearing_ = hears;
    if (bot.frame() > turnUntil_) return false;
    bot.Steer({float(turnTo_), 0});
    return true;
}
