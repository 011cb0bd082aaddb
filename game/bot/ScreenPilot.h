#pragma once
#include <cstdint>

// The autopilot's way through the screens around a run, as a person would
// meet them: it declines the consent question, watches an ad card to its
// end and closes it, takes a revive on the death screen while one is
// offered and otherwise plays again, closes the booster offer, and waits
// on the end screen and on a pause it did not ask for.
class ScreenPilot {
public:
    // True when a screen is up and this frame was spent on it.
    bool Run(int64_t frame);

private:
    bool PressOnce(const char* button, int64_t frame);
    int64_t lastPress_ = -1000;
};
