/*
 * Pairs a text with a listener that lives from Awake to OnDestroy.
 */
#pragma once
#include "engine/ui/Text.h"
#include "game/ui/ProfileListener.h"

// The coin counter: the profile's coins, following its notifications.
class CoinUI : public eng::Behaviour {
public:
    eng::Ref<eng::Text> amountText;

    static constexpr auto fields = std::tuple{eng::Field{"amountText", &CoinUI::amountText}};

    // The amount last passed to Show, kept even without a text.
    int32_t current = 0;

    void Awake() override;
    void OnEnable() override;
    // The listener's callback captures this, so it must not outlive the object.
    void OnDestroy() override { listener_.Clear(); }

private:
    void Show(int32_t value);
    ProfileListener listener_;
};
