#pragma once
#include "game/ui/ItemButtonUI.h"

// Drinks a vitamin bottle (heals by 100) unless health is full; with none
// in stock, offers one for a rewarded ad.
class VitaminUI : public ItemButtonUI {
public:
    void _click() override;

protected:
    EPickable item() const override { return EPickable::Vitamin_Bottle; }
    OnItemChange* notification() const override;
};
