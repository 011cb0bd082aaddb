/*
 * Compares FurnitureAs with a plain dynamic_cast over several furniture types and a null pointer,
 * asking each question twice so that remembered answers are checked as well as fresh ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/bot/FurnitureKind.h"
#include "game/furniture/HideCabinet.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/Switcher.h"
#include "game/furniture/VisibleConsumable.h"
#include "game/furniture/VisibleItem.h"

// A remembered answer belongs to the piece's type and the kind asked: a coin
// is an item, an item is not a coin, whichever is asked first.
TEST(FurnitureKind, AnswersAsADynamicCastWhateverWasAskedBefore) {
    const auto coin = std::make_unique<VisibleCoin>();
    const auto item = std::make_unique<VisibleItem>();
    const auto lever = std::make_unique<Switcher>();
    const auto slot = std::make_unique<LockPart>();
    const auto cabinet = std::make_unique<HideCabinet>();
    // The null at the end must come back as null for each kind asked.
    Furniture* const pieces[] = {coin.get(), item.get(), lever.get(), slot.get(), cabinet.get(), nullptr};
    // The second round asks what the first already answered, so a wrong remembered answer shows up
    // here.
    for (int round = 0; round < 2; ++round) {
        for (Furniture* piece : pieces) {
            EXPECT_EQ(FurnitureAs<VisibleItem>(piece), dynamic_cast<VisibleItem*>(piece));
            EXPECT_EQ(FurnitureAs<VisibleCoin>(piece), dynamic_cast<VisibleCoin*>(piece));
            EXPECT_EQ(FurnitureAs<LockPart>(piece), dynamic_cast<LockPart*>(piece));
            // Asked through a const pointer, so that form is covered too.
            EXPECT_EQ(FurnitureAs<Switcher>(static_cast<const Furniture*>(piece)), dynamic_cast<Switcher*>(piece));
            EXPECT_EQ(FurnitureAs<HideCabinet>(piece), dynamic_cast<HideCabinet*>(piece));
        }
    }
    // Fixed expectations beside the comparison: the coin passes as an item, the plain item not as
    // a coin.
    EXPECT_NE(FurnitureAs<VisibleItem>(pieces[0]), nullptr);
    EXPECT_EQ(FurnitureAs<VisibleCoin>(pieces[1]), nullptr);
}
