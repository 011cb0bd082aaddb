/*
 * Handles an item that is offered where it lies, handed to the player whole, or thrown into a room
 * by another piece of furniture. Taking it changes state only after the player has accepted it,
 * and onTakenEvt fires last, when the spot is already cleared.
 */
#include "game/furniture/VisibleItem.h"

#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameCore.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

bool VisibleItem::CanInteract() {
    return !interacted_ && !(player() && player()->isPickingItem);
}

void VisibleItem::Notifi(bool value) {
    if (value) {
        OpenPrompt((avatar ? avatar->transform().position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void VisibleItem::Interact() {
    if (!player() || !player()->PickVisibleItem(this)) return;
    Furniture::Interact();
    LeaveItsSpot();
    onTakenEvt.Invoke();
}

void VisibleItem::OutOfRange() {
    // Once the item is taken, or while the player is picking something up, the base handling is
    // skipped.
    if (CanInteract()) Furniture::OutOfRange();
}

namespace {

void SetSortingOrder(eng::GameObject& object, int order) {
    if (auto* group = object.GetComponent<eng::SortingGroup>()) group->sortingOrder = order;
}

}  // namespace

void VisibleItem::ThrowInto(Room* room, eng::Vec3 from, eng::Vec2 to) {
    transform().SetPosition(from);
    SetSortingOrder(gameObject(), 1);
    // The landing callback runs later, when item or room may be gone, so it holds Refs and tests
    // them rather than keeping raw pointers.
    eng::Ref<VisibleItem> landing(this);
    eng::Ref<Room> into(room);
    GameCore::JumpTo(
        transform(), to,
        [landing, into] {
            if (!landing) return;
            SetSortingOrder(landing->gameObject(), 0);
            if (!into) {
                eng::Runtime::Current().Destroy(&landing->gameObject());
                return;
            }
            landing->gameObject().SetParent(&into->gameObject());
            into->VisibleItemPopOutSomeWhere();
        },
        1.25f, 6, 0, true);
}

void VisibleItem::LeaveItsSpot() {
    if (col) col->SetEnabled(false);
    eng::SetActive(sparkle, false);
}

std::string VisibleItem::MissingContent() const {
    return avatar ? std::string() : "nothing to take: avatar is not set";
}
