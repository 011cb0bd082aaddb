#pragma once
#include "game/bot/SleeperPilot.h"

// The statue that turns: a statue while its stone picture shows, the monster once it is gone.
class BendyPilot : public SleeperPilot {
public:
    BendyPilot() : SleeperPilot(EMonster::Bendy) {}
    // A statue stands in the room: the lamps flashing there are its warning, not Rush's.
    static bool StatueIn(const Room& room);

protected:
    const Monster* Find(const Room& room) const override;
    bool LooksAwake(const Monster& monster) const override;
};
