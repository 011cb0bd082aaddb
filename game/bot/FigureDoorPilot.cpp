#include "game/bot/FigureDoorPilot.h"

#include "game/bot/Autopilot.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// The Eyes hang still and are passed by facing away; any other monster in
// sight is for its own pilot.
bool OtherMonsterInSight(const Room& room) {
    for (const auto& ref : room.allMonsters) {
        const Monster* monster = ref.get();
        if (!monster || monster->monsterType == EMonster::RoomMonster_Eyes) continue;
        if (!monster->gameObject().activeInHierarchy()) continue;
        const eng::GameObject* picture = monster->gfx();
        if (picture && picture->activeInHierarchy()) return true;
    }
    return false;
}

// The Figure walks on the same heavy steps as Seek.
bool HeavySteps(EMonster kind) {
    return kind == EMonster::RoomMonster_Seek || kind == EMonster::RoomMonster_Figure;
}
}  // namespace

bool FigureDoorPilot::Listen(const std::vector<HeardThreat>& heardNow, float doorX, float doorSide) {
    bool stepsHeard = false;
    for (const HeardThreat& heard : heardNow) {
        const EMonster kind = heard.sound->monster;
        if (kind == EMonster::RoomMonster_Eyes) continue;
        if (!HeavySteps(kind) || float(heard.side) != doorSide) return false;
        // Loudest first: the nearest steps on the door's side decide.
        if (stepsHeard) continue;
        stepsHeard = true;
        const float beyond = (heard.position.x - doorX) * doorSide;
        stepsNearDoor_ = beyond > kWayInFrom && beyond < kWayInTo;
    }
    return true;
}

bool FigureDoorPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (roomId_ != room.roomId) roomId_ = room.roomId, stepsNearDoor_ = false, waitingSince_ = -1;
    if (bot.IsPassive(EMonster::RoomMonster_Figure) || room.isTrapRoom() || player.hidden) return false;
    const ThreatSoundTable* table = gamePlay.data().threatSounds.get();
    const Door* door = room.exitDoor.get();
    if (!table || !door || OtherMonsterInSight(room)) return false;
    const float doorX = door->transform().position().x;
    const float doorSide = eng::SignOrOne(doorX - room.transform().position().x);
    if (!Listen(bot.Heard(*table), doorX, doorSide) || !stepsNearDoor_) {
        waitingSince_ = -1;
        return false;
    }
    const float toDoor = (doorX - player.pos.x) * doorSide;
    if (toDoor > kWaitDistance + kWaitBand) return false;
    if (waitingSince_ < 0) waitingSince_ = bot.frame();
    if (bot.frame() - waitingSince_ > kMaxWaitFrames) return false;
    // Out of the doorway first; then one step's push turns its back to the
    // door (the Eyes never hurt a back turned on them), and it keeps still.
    const bool facesDoor = float(player.axisDir.x) == doorSide;
    bot.Steer({toDoor < kWaitDistance || facesDoor ? -doorSide : 0.0f, 0});
    return true;
}
