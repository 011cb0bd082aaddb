/*
 * Works a lever that unlocks the door by itself. Interact swaps the picture, plays the sound and
 * fires the event at once, while unlockDoor follows a second later and calls the room directly,
 * without the slot check that LockPart uses.
 */
#include "game/furniture/Switcher.h"

#include "engine/scene/GameObject.h"
#include "game/audio/GameSounds.h"
#include "game/world/GameData.h"
#include "game/world/Room.h"

// The lever starts up whatever the scene left showing.
void Switcher::Awake() {
    ShowPulled(interacted_);
}

void Switcher::ShowPulled(bool pulled) {
    eng::SetActive(closeObj, !pulled);
    eng::SetActive(openObj, pulled);
}

// Replaces the LockPart test, so no carried item is needed.
bool Switcher::CanInteract() {
    return !interacted_;
}

void Switcher::Notifi(bool value) {
    if (value) {
        OpenPrompt((graphics ? graphics->position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void Switcher::Interact() {
    if (interacted_) return;
    Furniture::Interact();
    ShowPulled(true);
    // The lever may be gone when the second is up.
    eng::Ref<Switcher> self(this);
    Invoke(
        [self] {
            if (self) self->unlockDoor();
        },
        1.0f);
    PlayGameClip(&GameData::metalLever, 0.8f);
    onSwitchEvt.Invoke();
}

void Switcher::OutOfRange() {
    Furniture::OutOfRange();
}

void Switcher::unlockDoor() {
    installed_ = true;
    if (Room* room = currentRoom()) room->UnlockDoor();
}

std::string Switcher::MissingContent() const {
    if (!closeObj || !openObj) return "no pictures: closeObj or openObj is not set";
    return {};
}
