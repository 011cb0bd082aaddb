#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Monster;

// Spiders out of a drawer: a pounce is aimed at where the character is
// heading a moment ahead, so a spider seen crouching to leap is dodged by
// turning back, or by running off when standing. Between pounces the bot
// goes on with its search.
class SpiderPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::Spider; }

private:
    // Depth counts this much more than the length of the floor.
    static constexpr float kDepthWeight = 3;
    // A spider crouching nearer than this is dodged.
    static constexpr float kDodgeDistance = 3.5f;
    // How long a dodge runs: longer than the wait and the leap.
    static constexpr int64_t kDodgeFrames = 32;
    // Faster than this along the floor counts as walking that way.
    static constexpr float kWalking = 1;
    // How near a room's end the bot turns across the floor instead.
    static constexpr float kEndMargin = 2;

    // A spider that lands from a missed leap crouches again after its pause (half a second): seen as a fresh crouch.
    static constexpr int64_t kCrouchAfterLanding = 28;

    // What was seen of a spider in its leap last frame (only compared, never followed).
    struct Seen {
        const Monster* spider = nullptr;
        bool inAir = false;
        int64_t crouchAt = -1;
    };
    // Whether this spider, seen now in its attack, crouches afresh this frame.
    bool FreshCrouch(const Monster& spider, int64_t frame, std::vector<Seen>& now) const;

    std::vector<Seen> seen_;
    int64_t dodgeUntil_ = -1;
    eng::Vec2 dodge_;
};
