#pragma once

namespace eng {

// The store's rate-the-game prompt. The platform decides whether it shows
// (how often, whether the player already rated); the game only asks it to
// check. There is no store here, so the local prompt counts the checks.
class RatingPrompt {
public:
    void CheckToShow() { ++checks_; }
    int checks() const { return checks_; }

private:
    int checks_ = 0;
};

}  // namespace eng
