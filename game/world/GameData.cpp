/*
 * Picks a random coin value between the two configured ends.
 */
#include "game/world/GameData.h"

#include "engine/time/Random.h"

int32_t GameData::getCoinPickValue() const {
    return eng::Random::Current().RangeInclusive(coinPickValues.x, coinPickValues.y);
}
