#pragma once
#include "game/bot/SleeperPilot.h"

// The toilet that bites: asleep it looks like any other, awake it stands on its legs.
class ToiletPilot : public SleeperPilot {
public:
    ToiletPilot() : SleeperPilot(EMonster::ToiletMon) {}

protected:
    const Monster* Find(const Room& room) const override;
    bool LooksAwake(const Monster& monster) const override;
};
