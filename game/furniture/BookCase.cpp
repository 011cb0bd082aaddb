/*
 * Holds at most one item, in itemType, and gives it out when the character interacts. PutItem
 * fills the case, and a prompt opens only while something is inside. Interact either hands the
 * item over or throws it onto the floor, then empties the case.
 */
#include "game/furniture/BookCase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/audio/GameSounds.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/VisibleItem.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

eng::Vec3 BookCase::AnchorPosition() const {
    // Without an anchor the case's own position serves for both the prompt and the throw.
    return notifiAnchor ? notifiAnchor->position() : transform().position();
}

void BookCase::PutItem(EPickable kind) {
    Furniture::PutItem(kind);
    itemType = kind;
}

bool BookCase::CanInteract() {
    return !interacted_ && itemType != EPickable::Null;
}

void BookCase::Notifi(bool value) {
    if (itemType == EPickable::Null) return;
    if (value) {
        OpenPrompt(AnchorPosition().xy());
    } else {
        ClosePrompt();
    }
}

void BookCase::Interact() {
    Furniture::Interact();
    const EPickable kind = itemType;
    if (kind == EPickable::Null) return;
    if (kind == EPickable::Coin || kind == EPickable::Vitamin_Bottle) {
        HandOver(kind);
    } else {
        PopOut(kind);
    }
    ItemPicked(kind);
    // Cleared last, after ItemPicked; from here on Interact gives nothing more and CanInteract is
    // false until PutItem is called again.
    itemType = EPickable::Null;
}

void BookCase::HandOver(EPickable kind) {
    GamePlay* gamePlay = GamePlay::instance();
    PickableItem* item = gamePlay ? gamePlay->GetPickableItem(kind) : nullptr;
    if (!item) return;
    eng::Transform& t = item->transform();
    t.SetParent(&transform(), false);
    t.localPosition = {0, 0.3f, 0};
    t.localScale = {1, 1, 1};
    Player* who = player();
    // An item nobody takes is destroyed, or it would stay behind as a child of the case.
    if (!who || !who->PickItem(item, 0)) eng::Runtime::Current().Destroy(&item->gameObject());
}

void BookCase::PopOut(EPickable kind) {
    PlayGameClip(&GameData::itemPopOut, 0.8f);
    const eng::Vec3 anchor = AnchorPosition();
    if (Player* who = player()) who->GetScared(eng::SignOrOne(anchor.x - who->pos.x), 0.1f, false);
    GamePlay* gamePlay = GamePlay::instance();
    VisibleItem* thrown = gamePlay ? gamePlay->GetVisibleItem(kind) : nullptr;
    if (!thrown) return;
    const eng::Vec3 at = transform().position();
    // Lands 2 units out on the interaction side, with depth divided by ratioY: from at.x = 10, an
    // interactSide of (-1, 1) and a ratioY of 2 give x = 8 and y = at.y + 1.
    thrown->ThrowInto(
        currentRoom_.get(), anchor,
        {at.x + 2 * eng::SignOrOne(float(interactSide.x)), at.y + 2 * float(interactSide.y) / gamePlay->ratioY});
}

std::string BookCase::MissingContent() const {
    // Names only the first reference that is not set; an empty result means both are.
    if (!graphics) return "no picture: graphics is not set";
    if (!notifiAnchor) return "no prompt point: notifiAnchor is not set";
    return {};
}
