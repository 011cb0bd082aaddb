#pragma once
#include <vector>

class Autopilot;
class LockPart;
class GamePlay;
class Player;
class Room;

// Opens an exit door that waits for its room, as a person would from what
// is on the walls: pulls a lever that is still up; fills the empty painting
// slots one carried painting at a time, taking the paintings that lie in
// the open and searching the furniture for the others.
class PuzzlePilot {
public:
    // True when it had the joystick this frame.
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room);

private:
    std::vector<LockPart*> emptySlots_;  // kept so that a frame allocates nothing
};
