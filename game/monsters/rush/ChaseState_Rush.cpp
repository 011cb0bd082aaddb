/*
 * Runs Rush from one pole of the room to the other, turns it round and repeats until the passes
 * are used up, when the room is told to kill it. Start must set the count before Enter, which uses
 * up one pass and lays out its ends. Each update steps, follows the character into another room if
 * needed, and only then breaks lamps and tests for a kill, both over the stretch between oldPosX
 * and pos.
 */
#include "game/monsters/rush/ChaseState_Rush.h"

#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/Rush.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
constexpr float kPassEndReach = 0.1f;
// Behind the left door of the room it follows the character into.
constexpr float kRestartBehindDoor = 12;
// Compared with a squared gap, so it stands for about 24.5 units.
constexpr float kCloseEnoughSquared = 600;
}  // namespace

ChaseState_Rush::ChaseState_Rush(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character), rush(static_cast<Rush&>(owner)) {}

void ChaseState_Rush::Start(int32_t count) {
    chaseDirX = 1;
    chaseCount = count;
}

void ChaseState_Rush::Enter() {
    // A count of 2 gives two passes; the third entry ends up here.
    if (chaseCount <= 0) {
        if (Room* room = monster.currentRoom()) room->KillMonster(&monster);
        return;
    }
    --chaseCount;
    monster.Look(chaseDirX);
    Player* character = player.get();
    Room* room = character && character->currentRoom ? character->currentRoom.get() : monster.currentRoom();
    if (!room) return;
    from = chaseDirX > 0 ? room->LeftPole() : room->RightPole();
    to = chaseDirX > 0 ? room->RightPole() : room->LeftPole();
    pos = from;
    centerX = (from.x + to.x) / 2;
    monster.SetPos(pos);
    rush.Howl(pos);
    // Starts the sweep at the new end, so the jump there passes over no one.
    oldPosX = pos.x;
    stateMachine.PlayAnim(monData.runAnim, true, 1);
    // Lets the arrival sound play again, once in each pass.
    enterPlayerRoom = false;
}

void ChaseState_Rush::FollowIntoCharactersRoom(Room& characterRoom) {
    Room* own = monster.currentRoom();
    const float characterRoomX = characterRoom.transform().position().x;
    // Only a move between a trap room and an ordinary one shifts the pass; otherwise it keeps its
    // x and takes just the new room and depth.
    if (own && own->isTrapRoom() != characterRoom.isTrapRoom()) {
        // The whole pass is carried over into the character's room.
        const float dx = characterRoomX - own->transform().position().x;
        // With rooms at x 0 and 100, a pass from -70 to 70 becomes 30 to 170. oldPosX shifts too,
        // or the jump itself would count as swept.
        from.x += dx;
        to.x += dx;
        pos.x += dx;
        oldPosX += dx;
        centerX = (from.x + to.x) / 2;
        Player* character = player.get();
        if (chaseDirX > 0 && character) {
            const float ownOffset = std::fabs(monster.position().x - own->transform().position().x);
            const float characterOffset = std::fabs(character->pos.x - character->transform().position().x);
            const float gap = ownOffset - characterOffset;
            eng::Transform* behind = characterRoom.leftDoorBehindAnchor();
            if (gap * gap < kCloseEnoughSquared && behind) pos.x = oldPosX = behind->position().x - kRestartBehindDoor;
        } else if (chaseDirX < 0 && characterRoom.isTrapRoom()) {
            chaseDirX = 1;
            monster.Look(1);
            std::swap(from.x, to.x);
            // Reflects the position about the centre: going left at 130 with the centre at 100, it
            // lands at 70, as far from its new start as from the old one.
            const float mirror = 2 * (centerX - pos.x);
            pos.x += mirror;
            oldPosX += mirror;
        }
    }
    monster.SetRoom(&characterRoom);
    const float y = characterRoom.LeftPole().y;
    from.y = to.y = pos.y = y;
}

void ChaseState_Rush::KillTest() {
    Player* character = player.get();
    if (!character || character->pepsi || character->hidden) return;
    const float x = character->pos.x;
    // Going right the step sweeps [old, new); going left (new, old].
    const bool swept = (oldPosX <= x && x < pos.x) || (pos.x < x && x <= oldPosX);
    // For a step from 4 to 6, a character at 4 or 5 is hit and one at 6 falls to the next step, so
    // no point between steps is missed.
    if (!swept) return;
    character->Ded(monster.monsterType);
    // The current pass still runs to its end, but the Enter that follows finds no passes left.
    chaseCount = 0;
    if (SoundManager* sound = SoundManager::instance()) {
        if (GamePlay* gamePlay = GamePlay::instance()) sound->PlaySfx(gamePlay->data().rushAttack, 0, 0.8f, false);
        sound->Vibrate(400);
    }
}

void ChaseState_Rush::Update() {
    const float step = monData.moveSpeed * eng::Time::Current().deltaTime();
    const eng::Vec2 d = to - pos;
    const float length = d.Length();
    // The first case lands exactly on the end without overshooting and also covers a length of
    // zero, which must not be divided by.
    pos = length <= step ? to : pos + d * (step / length);

    Player* character = player.get();
    Room* characterRoom = character ? character->currentRoom.get() : nullptr;
    GamePlay* gamePlay = GamePlay::instance();
    if (!enterPlayerRoom && gamePlay) {
        chaseRoom = gamePlay->GetRoom(pos.x);
        if (chaseRoom && chaseRoom.get() == characterRoom) {
            enterPlayerRoom = true;
            rush.Show();
        }
    }
    if (characterRoom && characterRoom != monster.currentRoom()) FollowIntoCharactersRoom(*characterRoom);
    if (characterRoom) characterRoom->DestroyLight(float(chaseDirX), oldPosX, pos.x);
    monster.SetPos(pos);
    rush.UpdateHowl();
    KillTest();
    // Must wait until the lamps and the kill test have used the old value.
    oldPosX = pos.x;
    if ((pos - to).Length() < kPassEndReach) {
        chaseDirX = -chaseDirX;
        // Called directly, since the state stays the same and only the next pass has to be laid
        // out.
        Enter();
    }
}
