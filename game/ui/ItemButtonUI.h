#pragma once
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/ui/ProfileListener.h"

class Player;

// What the three item buttons of the HUD share: the stock of one item in
// the profile, shown as a count, with the reward badge when it is empty.
class ItemButtonUI : public eng::Behaviour {
public:
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::GameObject> rewardObj;

    static constexpr auto fields = std::tuple{
        eng::Field{"amountText", &ItemButtonUI::amountText},
        eng::Field{"rewardObj", &ItemButtonUI::rewardObj},
    };

    eng::Ref<Player> player;
    int32_t current = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { listener_.Clear(); }
    virtual void _click() = 0;

protected:
    virtual EPickable item() const = 0;
    virtual OnItemChange* notification() const = 0;
    // The stock changed (or was read on enable).
    virtual void Changed(int32_t stock);
    void ShowCount(int32_t stock);
    void ShowBadge(bool on);
    // A rewarded ad whose reward adds one of the item.
    void OfferReward(const char* placement);
    bool AddToProfile(int32_t amount) const;

private:
    ProfileListener listener_;
};
