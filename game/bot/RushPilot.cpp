/*
 * Turns warning sounds into a spell of hiding. Each one heard renews lastWarning_, and while that
 * is recent the bot heads for the nearest free cabinet, then holds still inside. Returning false
 * gives up the frame, also when breath runs out in hiding.
 */
#include "game/bot/RushPilot.h"

#include "game/bot/Autopilot.h"
#include "game/bot/BendyPilot.h"
#include "game/bot/MonsterSight.h"
#include "game/furniture/HideCabinet.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

bool RushPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Rush)) return false;
    const ThreatSoundTable* table = gamePlay.data().threatSounds.get();
    if (!table) return false;
    for (const HeardThreat& heard : bot.Heard(*table)) {
        if (heard.sound->monster == EMonster::RoomMonster_Rush) lastWarning_ = bot.frame();
    }
    // A warning at frame 1000 counts through frame 1090. The far negative starting value keeps a
    // new pilot from seeing one as recent.
    if (bot.frame() - lastWarning_ > kCalmFrames) return false;
    // Lamps that flicker while Seek is on its feet are no call to hide:
    // it would only wait beside the cabinet.
    if (MonsterSight::Visible(room, EMonster::RoomMonster_Seek)) return false;
    if (BendyPilot::StatueIn(room)) return false;
    if (player.hidden) {
        if (Autopilot::OutOfBreath(room)) return false;
        bot.Steer({0, 0});
        return true;
    }
    HideCabinet* cabinet = Autopilot::NearestFreeCabinet(room, player);
    if (!cabinet) return false;
    bot.TakeWhenOffered(gamePlay, player, room, *cabinet);
    return true;
}
