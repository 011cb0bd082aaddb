/*
 * Marks a scene object as an item of one EPickable kind.
 */
#pragma once
#include "engine/scene/FieldIO.h"
#include "game/core/Enums.h"

// The item object itself.
class PickableItem : public eng::Behaviour {
public:
    EPickable itemType = EPickable::Null;

    static constexpr auto fields = std::tuple{eng::Field{"itemType", &PickableItem::itemType}};

    // Coins, vitamin bottles and the flashlight are the exceptions; other kinds, Null included,
    // count as holdable.
    bool isHoldableItem() const {
        return itemType != EPickable::Coin && itemType != EPickable::Vitamin_Bottle &&
               itemType != EPickable::Flash_Light;
    }
};
