#pragma once
#include "game/ui/ItemButtonUI.h"

// The flashlight switch: shows the battery (green) while it has charge,
// else the spare flashlights; a tap switches the light, puts in a spare
// when the battery is empty, or offers a spare for a rewarded ad.
class FlashLightUI : public ItemButtonUI {
public:
    eng::Color batteryColor{0.3f, 0.9f, 0.35f, 1};
    eng::Color stockColor{1, 1, 1, 1};

    static constexpr auto fields =
        std::tuple_cat(ItemButtonUI::fields, std::tuple{
                                                 eng::Field{"batteryColor", &FlashLightUI::batteryColor},
                                                 eng::Field{"stockColor", &FlashLightUI::stockColor},
                                             });

    bool update = false;

    void _click() override;
    void Update() override;

protected:
    EPickable item() const override { return EPickable::Flash_Light; }
    OnItemChange* notification() const override;
    void Changed(int32_t stock) override;

private:
    float Battery() const;
};
