#pragma once
#include <cstdint>
#include <vector>

#include "game/audio/ThreatHearing.h"
#include "game/bot/ThreatPilot.h"

// Heavy steps just beyond the exit door: something walks where the way in
// comes out, and a walk through a door cannot be turned back once begun
// (the Figure waiting by the door it is entered at kills that way). The bot
// waits a little short of the door, its back to it, until the steps are heard
// going away, as a player listening at the door would. Any other warning
// sound, or a monster in sight, leaves the joystick to the other pilots.
class FigureDoorPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

private:
    // What it hears now: false when something else needs answering.
    bool Listen(const std::vector<HeardThreat>& heardNow, float doorX, float doorSide);

    // Where the steps sound from, along the floor beyond the door: the way in
    // comes out about 8 beyond it and stops about 10 beyond, so steps between
    // these walk within reach of it. Nearer the door they are behind the next
    // room's wall, farther they are out in that room.
    static constexpr float kWayInFrom = 5.5f;
    static constexpr float kWayInTo = 14;
    // It waits this far short of the door, within a band this wide, and no
    // longer than this at one door.
    static constexpr float kWaitDistance = 2;
    static constexpr float kWaitBand = 0.6f;
    static constexpr int64_t kMaxWaitFrames = 1200;

    int32_t roomId_ = -1;
    bool stepsNearDoor_ = false;
    int64_t waitingSince_ = -1;
};
