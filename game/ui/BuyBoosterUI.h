#pragma once
#include "engine/ui/Text.h"
#include "game/core/Enums.h"

// One offer of the booster panel: an item for coins, or for a rewarded ad
// when its price is 0. Coins too few: nothing happens.
class BuyBoosterUI : public eng::Behaviour {
public:
    EPickable boosterType = EPickable::Lockpick;
    int32_t price = 0;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::GameObject> rewardObj;

    static constexpr auto fields = std::tuple{
        eng::Field{"boosterType", &BuyBoosterUI::boosterType},
        eng::Field{"price", &BuyBoosterUI::price},
        eng::Field{"priceText", &BuyBoosterUI::priceText},
        eng::Field{"rewardObj", &BuyBoosterUI::rewardObj},
    };

    void OnEnable() override;
    void _buy();

private:
    void Purchase();
};
