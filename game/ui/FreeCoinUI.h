#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Coins for a rewarded ad: they fly from the button to the counter in
// bunches of five, each bunch added and saved as it lands.
class FreeCoinUI : public eng::Behaviour {
public:
    int32_t amount = 70;
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::RectTransform> coinFlyTo;

    static constexpr auto fields = std::tuple{
        eng::Field{"amount", &FreeCoinUI::amount},
        eng::Field{"amountText", &FreeCoinUI::amountText},
        eng::Field{"coinFlyTo", &FreeCoinUI::coinFlyTo},
    };

    bool showed = false;

    void Start() override;
    void _click();
    void claim();
};
