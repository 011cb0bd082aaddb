#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"

class GamePlay;
class Player;
class Room;
class Furniture;

// A bot that plays the run as a person would: it only pushes the joystick
// and presses the visible buttons, never calls the game's operations. Each
// room it walks to the exit door, fetches the key first when the door is
// locked, uses it, and goes through, until the last door.
class Autopilot : public eng::FrameSystem {
public:
    void Run(eng::Runtime& runtime) override;

    bool finished() const { return finished_; }

private:
    void Steer(eng::Vec2 direction);
    void WalkTo(const Player& player, const Room& room, eng::Vec2 target, eng::Vec2 pushWhenThere);
    bool PromptOpenFor(const GamePlay& gamePlay, const void* piece) const;
    void TakeWhenOffered(const GamePlay& gamePlay, const Player& player, const Room& room, const Furniture& piece);
    void PressOnce(const char* button);

    int64_t frame_ = 0;
    int64_t lastPress_ = -1000;
    bool finished_ = false;
};
