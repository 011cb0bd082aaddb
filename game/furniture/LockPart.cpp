/*
 * Takes the matching item out of the character's hand and moves it into the slot. Interact marks
 * the slot used, takes the item and starts the move; Installed runs when the move ends, and only
 * then does the slot count as filled and the room check its lock.
 */
#include "game/furniture/LockPart.h"

#include "game/audio/GameSounds.h"
#include "game/core/GameCore.h"
#include "game/furniture/PickableItem.h"
#include "game/player/Player.h"
#include "game/world/GameData.h"
#include "game/world/Room.h"

namespace {

// The carried item has landed in the hand: one still flying there cannot
// be taken off it.
bool InHand(const Player& who) {
    const PickableItem* item = who.currentHoldItem.get();
    if (!item) return false;
    const eng::Transform* parent = item->transform().parent();
    // With neither point set there is no parent to compare, so holding the item is enough.
    if (!who.hand && !who.carryAnchor) return true;
    return parent && (parent == who.hand.get() || parent == who.carryAnchor.get());
}

}  // namespace

bool LockPart::CanInteract() {
    return !interacted_ && player() && keyType != EPickable::Null && player()->carriedItem() == keyType &&
           InHand(*player());
}

void LockPart::Notifi(bool value) {
    if (value) {
        const eng::Vec3 at = placeParent ? placeParent->position() : transform().position();
        OpenPrompt({at.x, at.y - 0.5f});
    } else {
        ClosePrompt();
    }
}

void LockPart::Interact() {
    Player* who = player();
    // The hand may have changed since the prompt opened: only the right item goes in.
    if (!CanInteract()) return;
    Furniture::Interact();
    PickableItem* item = who->UseItem();
    if (!item) {
        // Nothing was handed over, so the mark set above is undone and the slot can be tried
        // again.
        Uninteract();
        return;
    }
    if (!placeParent) {
        Installed(item);
        return;
    }
    // Tested in the callback, since the slot may be gone before the item arrives.
    eng::Ref<LockPart> self(this);
    eng::Ref<PickableItem> placed(item);
    GameCore::MoveTo(
        item->transform(), *placeParent,
        [self, placed] {
            if (self) self->Installed(placed.get());
        },
        2);
}

void LockPart::Installed(PickableItem*) {
    // Set before the room checks its slots, so the last item counts in that check.
    installed_ = true;
    PlayGameClip(&GameData::itemPlace, 0.8f);
    if (Room* room = currentRoom()) room->CheckUnlockSystem();
    onInstallEvt.Invoke();
}

void LockPart::OutOfRange() {
    if (CanInteract()) Furniture::OutOfRange();
}

std::string LockPart::MissingContent() const {
    if (keyType == EPickable::Null) return "takes nothing: keyType is not set";
    if (!placeParent) return "nowhere to put the item: placeParent is not set";
    return {};
}
