/*
 * Picks one step per call towards opening a locked exit door that is not a wood door, and moves
 * the bot to it. The order is fixed: a lever still up, a slot for the painting in hand, a wanted
 * painting in sight, then furniture to search. The room is read afresh each time, so no plan has
 * to be kept up to date; emptySlots_ is only reused storage.
 */
#include "game/bot/PuzzlePilot.h"
#include "game/bot/FurnitureKind.h"

#include <algorithm>
#include <vector>

#include "game/bot/Autopilot.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/Switcher.h"
#include "game/furniture/VisibleItem.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

namespace {

bool IsPainting(EPickable kind) {
    return kind == EPickable::Painting_Circle || kind == EPickable::Painting_Diamond ||
           kind == EPickable::Painting_Square || kind == EPickable::Painting_Hexa ||
           kind == EPickable::Painting_Rectangle;
}

Switcher* LeverStillUp(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* lever = FurnitureAs<Switcher>(furniture.get());
        if (lever && lever->CanInteract()) return lever;
    }
    return nullptr;
}

// The slots that still show their bare shape.
void FindEmptySlots(const Room& room, std::vector<LockPart*>& slots) {
    slots.clear();
    for (const auto& furniture : room.furnitureItems) {
        auto* slot = FurnitureAs<LockPart>(furniture.get());
        // A lever can pass the LockPart cast as well, so Switchers are ruled out here; otherwise
        // one would be taken for a painting slot.
        if (slot && !FurnitureAs<Switcher>(slot) && !slot->interacted()) slots.push_back(slot);
    }
}

bool Wanted(const std::vector<LockPart*>& slots, EPickable kind) {
    return std::any_of(slots.begin(), slots.end(), [kind](const LockPart* s) { return s->keyType == kind; });
}

VisibleItem* WantedPaintingLyingIn(const Room& room, const std::vector<LockPart*>& slots) {
    for (const auto& furniture : room.furnitureItems) {
        auto* item = FurnitureAs<VisibleItem>(furniture.get());
        // The avatar check has to stay ahead of the read of its itemType.
        if (item && item->avatar && item->CanInteract() && Wanted(slots, item->avatar->itemType)) return item;
    }
    return nullptr;
}

}  // namespace

bool PuzzlePilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    const Door* door = room.exitDoor.get();
    if (!door || !door->locked || door->isWoodDoor) return false;
    if (Switcher* lever = LeverStillUp(room)) {
        bot.TakeWhenOffered(gamePlay, player, room, *lever);
        return true;
    }
    FindEmptySlots(room, emptySlots_);
    const std::vector<LockPart*>& slots = emptySlots_;
    if (slots.empty()) return false;
    const EPickable held = player.carriedItem();
    if (IsPainting(held)) {
        for (LockPart* slot : slots) {
            // With Circle and Square slots empty and a Square in hand, the first is passed over
            // and the bot goes to the second.
            if (slot->keyType != held) continue;
            bot.TakeWhenOffered(gamePlay, player, room, *slot);
            return true;
        }
        return false;  // a painting that fits no empty slot here
    }
    // Holds still until the pick-up under way is over, before choosing another thing to take.
    if (player.isPickingItem) {
        bot.Steer({0, 0});
        return true;
    }
    if (VisibleItem* painting = WantedPaintingLyingIn(room, slots)) {
        bot.TakeWhenOffered(gamePlay, player, room, *painting);
        return true;
    }
    if (Furniture* piece = bot.NextPlaceToSearch(room, player)) {
        bot.TakeWhenOffered(gamePlay, player, room, *piece);
        return true;
    }
    bot.Steer({0, 0});  // nowhere left to look
    // Still true, so the caller counts the frame as used and the bot stands.
    return true;
}
