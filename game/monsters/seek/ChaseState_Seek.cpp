/*
 * Drives the pursuit. In the character's room it runs the standard chase until that calls for an
 * attack; otherwise it sends the monster through the door or trap door that leads towards the
 * character. Each crossing passes Arrived as its callback, which updates the count of rooms and
 * asks for the chase state again. The count and the last room id are kept between visits to the
 * state, so they cover the whole pursuit.
 */
#include "game/monsters/seek/ChaseState_Seek.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/seek/SeekMon.h"
#include "game/player/Player.h"
#include "game/world/BackwardDoor.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/TrapDoor.h"

namespace {
constexpr float kFirstScream = 0.5f;
constexpr float kScreamGapMin = 1;
constexpr float kScreamGapMax = 3;
constexpr float kScreamVolume = 0.8f;
constexpr float kScreamDistance = 40;

// The trap door that leads into a trap room, or none.
TrapDoor* DoorInto(const Room& trapRoom) {
    return trapRoom.backwardDoor ? trapRoom.backwardDoor->connectedTrapDoor() : nullptr;
}
}  // namespace

ChaseState_Seek::ChaseState_Seek(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character) {
    // The starting room counts as already reached, so only a higher room id can use up the count.
    if (const Room* room = owner.currentRoom()) lastRoomId = room->roomId;
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        // The cast needs the owner to be a SeekMon, although the constructor takes any Monster.
        if (event.name == "step") static_cast<SeekMon&>(monster).PlayStep();
    });
}

void ChaseState_Seek::Enter() {
    if (!first) {
        first = true;
        // Loaded only once, because Enter runs again after an attack or an idle spell and would
        // otherwise refill the count.
        roomCount = monData.goThroughDoor;
    }
    chase.Enter(monster, stateMachine, true);
    // Each entry restarts this wait, so the next scream is at least 0.5 s away even if one was
    // nearly due.
    screamTime = eng::Time::Current().time() + kFirstScream;
}

void ChaseState_Seek::Exit() {
    monster.StopChase();
}

void ChaseState_Seek::Scream() {
    const float now = eng::Time::Current().time();
    if (now > screamTime) {
        // The next time is set before the sound is looked up, so the 1 to 3 s gap passes even when
        // nothing can be played.
        screamTime = now + eng::Random::Current().Range(kScreamGapMin, kScreamGapMax);
        SoundManager* sound = SoundManager::instance();
        const GamePlay* gamePlay = GamePlay::instance();
        if (sound && gamePlay && !gamePlay->data().seekScreams.empty()) {
            const auto& screams = gamePlay->data().seekScreams;
            // Relies on the integer Range leaving out its upper bound: with three clips the index
            // is 0, 1 or 2.
            const auto& clip = screams[size_t(eng::Random::Current().Range(0, int(screams.size())))];
            screamAS.Hold(sound->PlaySfxAPosition(clip, monster.position(), kScreamVolume, false, kScreamDistance, 0));
        }
    }
    // A scream was given only its starting position, so it is moved along with the monster here.
    if (eng::AudioSource* source = screamAS.get())
        source->transform().SetPosition({monster.position().x, monster.position().y, 0});
}

void ChaseState_Seek::Update() {
    Scream();
    Player* character = player.get();
    Room* here = monster.currentRoom();
    Room* characterRoom = character ? character->currentRoom.get() : nullptr;
    if (!character || !here || !characterRoom) return;
    if (characterRoom == here) {
        // Tested only in a shared room; from another room the monster goes on following even a
        // hidden character.
        if (character->hidden || character->pepsi) {
            stateMachine.ChangeState(stateMachine.idleState());
            return;
        }
        if (chase.Update(monster)) stateMachine.ChangeState(stateMachine.attackState());
        return;
    }
    // Checked only once the character is in another room, so a monster with no count left still
    // chases inside its present one.
    if (roomCount <= 0) {
        here->KillMonster(&monster);
        return;
    }
    FollowToOtherRoom(*here, *characterRoom);
}

void ChaseState_Seek::FollowToOtherRoom(Room& leaving, Room& characterRoom) {
    // Only the room the character left by a trap door has one set; a Seek
    // still rooms behind walks on towards that room first.
    TrapDoor* used = characterRoom.isTrapRoom() ? leaving.trapDoorPlayerGone.get() : nullptr;
    if (used) {
        // Crossings by trap door pass false and so never use up the count.
        used->MonsterGoThrough(&monster, [this] { Arrived(false); });
        return;
    }
    if (leaving.isTrapRoom()) {
        TrapDoor* door = DoorInto(leaving);
        eng::Transform* behind = leaving.leftDoorBehindAnchor();
        if (door && door->currentRoom() && behind)
            monster.ExitCurrentRoom(door->currentRoom(), behind->position().xy(), door->behindPos(), door->frontPos(),
                                    [this] { Arrived(false); });
        return;
    }
    int32_t towards = characterRoom.roomId;
    // A trap room is replaced by the room its trap door stands in, so that the ids can be
    // compared. From room 3 towards a trap room entered from room 5, towards is 5 and goNext is
    // true.
    if (characterRoom.isTrapRoom()) {
        const TrapDoor* door = DoorInto(characterRoom);
        if (!door || !door->currentRoom()) return;
        towards = door->currentRoom()->roomId;
    }
    const bool goNext = leaving.roomId < towards;
    // The room lists change where the Seek vanishes in the door (SetRoom),
    // so it is in exactly one room's list throughout.
    leaving.MonsterGoToOtherRoom(&monster, goNext, [this, goNext] { Arrived(goNext); });
}

void ChaseState_Seek::Arrived(bool goNext) {
    const Player* character = player.get();
    const Room* characterRoom = character ? character->currentRoom.get() : nullptr;
    // Going back costs nothing, and a character several rooms ahead costs one in total. With
    // lastRoomId 4 and the character in room 6, arriving in room 5 takes one off and sets
    // lastRoomId to 6, so arriving in room 6 takes nothing more.
    if (goNext && characterRoom && lastRoomId < characterRoom->roomId) {
        roomCount -= 1;
        lastRoomId = characterRoom->roomId;
    }
    stateMachine.ChangeState(stateMachine.chaseState());
}
