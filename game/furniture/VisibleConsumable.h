#pragma once
#include "game/furniture/VisibleItem.h"

// An item lying in the open that is used up the moment it is taken: a
// flashlight, a vitamin bottle, coins. Taking it can be refused (a full hand
// does not matter for these), and then it stays where it is.
class VisibleConsumable : public VisibleItem {
public:
    static constexpr auto fields = VisibleItem::fields;

    bool CanInteract() override { return !interacted_; }
    void Interact() override;
};

class VisibleFlashlight : public VisibleConsumable {
public:
    static constexpr auto fields = VisibleItem::fields;
};

// Offered only to a character that has health to gain.
class VisibleVitaminBottle : public VisibleConsumable {
public:
    static constexpr auto fields = VisibleItem::fields;

    bool CanInteract() override;
    void Notifi(bool value) override;

private:
    bool PlayerHurt() const;
};

class VisibleCoin : public VisibleConsumable {
public:
    int32_t fixedCoin = 0;  // 0: a random amount from the tuning range
    static constexpr auto fields =
        std::tuple_cat(VisibleItem::fields, std::tuple{eng::Field{"fixedCoin", &VisibleCoin::fixedCoin}});
    void Interact() override;
};
