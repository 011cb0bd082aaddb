#pragma once
#include "game/ui/ItemButtonUI.h"

// Puts a lockpick in the character's hand unless it already holds
// something; with none in stock, offers one for a rewarded ad.
class LockpickUI : public ItemButtonUI {
public:
    void _click() override;

protected:
    EPickable item() const override { return EPickable::Lockpick; }
    OnItemChange* notification() const override;
};
