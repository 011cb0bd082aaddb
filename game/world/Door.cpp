/*
 * Runs the door to the next room: its plaque, its lock, its hint and the passage. A push or a
 * press on an unlocked door goes straight to playerGoThrough. A locked one needs a carried key or
 * lockpick, which Interact moves to the lock before it calls Unlock and playerGoThrough. The
 * passage ends at the next room's left door or, when no room follows, at the exit of the run.
 */
#include "game/world/Door.h"

#include "engine/scene/Runtime.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/core/Extensions.h"
#include "game/core/GameCore.h"
#include "game/furniture/PickableItem.h"
#include "game/player/Player.h"
#include "game/world/DoorPassage.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

namespace {}  // namespace

// The plaque names the room ahead, and a room with a trap door gets a blank one. With 100 rooms,
// id 4 shows number 5, id 98 shows 99, and id 99 shows "Exit".
std::string Door::PlaqueText(int32_t roomId, int32_t totalRooms, bool roomHasTrapDoor) {
    if (roomHasTrapDoor) return "";
    if (roomId < totalRooms - 1) return ConvertToStt(roomId + 1, 3);
    return "Exit";
}

void Door::Start() {
    // Lock and hint are set before the early return below, so they are right even for a door
    // without a room or a plaque.
    if (lockObj) lockObj->SetActive(locked);
    ShowHint(false);
    Room* room = gameObject().GetComponentInParent<Room>();
    GamePlay* gamePlay = GamePlay::instance();
    if (!room || !gamePlay || !roomText) return;
    roomText->SetText(PlaqueText(room->roomId, gamePlay->totalRooms(), !room->trapdoors.empty()));
}

void Door::ShowHint(bool shown) {
    if (tutText) tutText->SetActive(shown);
}

void Door::OnTriggerStay(eng::Collider& other) {
    if (!DoorPassage::Pushed(*this, autoGo, other, trigger.get()) || locked) return;
    Furniture::Interact();
    playerGoThrough();
}

bool Door::CanInteract() {
    // Only a locked door takes a press; an unlocked one is passed by pushing into it.
    return locked && !interacted_;
}

void Door::Notifi(bool value) {
    GamePlay* gamePlay = GamePlay::instance();
    // Asked again on each call, since the next room may have been spawned in the meantime.
    if (gamePlay && currentRoom()) hasNextRoom = gamePlay->CheckNextRoomSpawned(currentRoom()->roomId);
    if (locked && value && isWoodDoor) {
        OpenPrompt((lockObj ? lockObj->transform().position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void Door::Interact() {
    if (!locked) {
        Furniture::Interact();
        playerGoThrough();
        return;
    }
    Player* who = player();
    const EPickable held = who ? who->carriedItem() : EPickable::Null;
    if (held == EPickable::Key || held == EPickable::Lockpick) {
        Furniture::Interact();
        ShowHint(false);
        PickableItem* item = who->UseItem();
        // With no item to move or no lock to move it to, the door opens without the animation.
        if (!item || !lockObj) {
            Unlock();
            playerGoThrough();
            return;
        }
        // The move takes time, and the door or the key may be destroyed before it ends, so the
        // callback holds Refs and tests them.
        eng::Ref<Door> self(this);
        eng::Ref<PickableItem> key(item);
        GameCore::MoveTo(
            item->transform(), lockObj->transform(),
            [self, key] {
                // Done before the door is tested, so the key goes away even if the door is already
                // gone.
                if (key) eng::Runtime::Current().Destroy(&key->gameObject());
                if (!self) return;
                self->Unlock();
                self->playerGoThrough();
            },
            2);
        return;
    }
    // Reached without a key or lockpick: a wooden door shows its hint for two seconds, any other
    // kind does nothing.
    if (!isWoodDoor) return;
    ShowHint(true);
    eng::Ref<Door> self(this);
    Invoke(
        [self] {
            if (self) self->ShowHint(false);
        },
        2.0f);
}

void Door::OutOfRange() {
    Furniture::OutOfRange();
    ShowHint(false);
}

void Door::Unlock() {
    // A wooden door is unlocked at once. The other kind starts its opening animation and sound and
    // stays locked for one more second, after which the callback clears the lock and makes the
    // player scan again.
    if (isWoodDoor) {
        locked = false;
        if (lockObj) lockObj->SetActive(false);
        PlayGameClip(&GameData::key2door, 0.8f);
        return;
    }
    if (!skeleton) return;
    if (auto entry = skeleton->SetAnimation("open", false)) {
        entry->delay = 0.05f;
        entry->timeScale = animScale;
    }
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySfxAPosition(Tuning::data().doorUp, transform().position().xy(), 1, false, 40, 0);
    eng::Ref<Door> self(this);
    Invoke(
        [self] {
            if (!self) return;
            self->locked = false;
            if (Player* p = self->player()) p->ActiveScan(true);
        },
        1.0f);
}

void Door::playerGoThrough() {
    Room* room = currentRoom();
    Player* who = player();
    GamePlay* gamePlay = GamePlay::instance();
    if (!room || !who || !gamePlay) return;
    // A true answer is kept, but a false one is asked again, because the room may have been
    // spawned since Notifi ran.
    if (!hasNextRoom) hasNextRoom = gamePlay->CheckNextRoomSpawned(room->roomId);
    room->DisableConnectTrapRooms();
    who->GoingThroughDoor(true);
    goThroughEvt.Invoke();
    // The plate and the opening sound belong to the first passage only; later ones skip them.
    if (!opened) {
        opened = true;
        if (isWoodDoor) {
            if (plateObj) plateObj->SetActive(false);
            PlayGameClip(&GameData::woodDoorOpen, 0.8f);
        }
    }
    // Without an exitPivot the player walks to the door's own position.
    const eng::Vec2 out = exitPivot ? exitPivot->position().xy() : transform().position().xy();
    // No next room means this is the last door, not a failure, so it is settled before a target
    // room is looked up.
    if (!hasNextRoom) {
        who->Exit100Doors(out);
        return;
    }
    Room* target = gamePlay->GetSpawnedRoom(*room, true);
    if (!target || !target->leftDoorBehindAnchor() || !target->leftDoorFrontAnchor()) {
        who->GoingThroughDoor(false);  // nowhere to appear: the door stays where it is
        return;
    }
    // The player leaves by this door and comes out of the next room's left door, from behind it to
    // its front.
    who->ExitCurrentRoom(target, out, target->leftDoorBehindAnchor()->position().xy(),
                         target->leftDoorFrontAnchor()->position().xy());
}

void Door::PlayerGoBack(Player* who) {
    if (!exitPivot || !_frontAnchor) return;
    // The walk back in runs from exitPivot to _frontAnchor, and its length in time sets the delay.
    UninteractAfter(DoorPassage::WalkInSeconds(exitPivot->position().xy(), _frontAnchor->position().xy(), who));
}

std::string Door::MissingContent() const {
    // PlayerGoBack needs this same pair and does nothing if either is unset.
    if (!exitPivot || !_frontAnchor) return "no way through: exitPivot or _frontAnchor is not set";
    return {};
}
