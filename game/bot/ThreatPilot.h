#pragma once
#include "game/core/Enums.h"

class Autopilot;
class GamePlay;
class Player;
class Room;

// One kind of danger the bot answers, from what a player sees and hears.
// Each frame the pilots are asked in turn; the first that acts has the
// joystick for that frame.
class ThreatPilot {
public:
    virtual ~ThreatPilot() = default;
    // True when it steered (or held still) this frame.
    virtual bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) = 0;
    // Kinds this pilot answers in its own way rather than by hiding.
    virtual bool Faces(EMonster) const { return false; }
};
