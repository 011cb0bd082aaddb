#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Monster;
class Table;

// Spiders out of a drawer: a spider crouches, then leaps at where the
// character was heading a fifth of a second ahead and lands a moment later.
// Each crouch seen is taken as a leap at that spot, and the bot runs the way
// that leaves it farthest from every spot when the spiders come down. In
// between it keeps out of crawling spiders' reach on its way to a table,
// searches the tables they did not come out of first, and presses a prompt
// it is dodging past, so drawers and the door get opened on the move.
class SpiderPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::Spider; }

    // A leap seen coming: where it lands, and when (seconds from now).
    struct Leap {
        eng::Vec2 target;
        float landsIn = 0;
    };
    // How clear of a landing spot a character standing at `at` is: 0 at the
    // edge of the bite, negative inside it.
    static float Clearance(eng::Vec2 at, eng::Vec2 target);
    // How far inside the pounce reach of the nearest crawling spider a point is
    // (0 outside, -1 on it), the spider coming on meanwhile.
    static float Crowding(eng::Vec2 at, const std::vector<eng::Vec2>& crawlers);
    // The way to run (a unit vector) from the leaps and out of the crawlers'
    // reach, within the floor `x` (left, right) and `y` (front, back) limits;
    // `goal` is the way it is heading for, `previous` the way it ran last frame.
    static eng::Vec2 WayOut(eng::Vec2 at, const std::vector<Leap>& leaps, const std::vector<eng::Vec2>& crawlers,
                            eng::Vec2 x, eng::Vec2 y, eng::Vec2 goal, eng::Vec2 previous);

private:
    // What a player sees of the character: this fast along the floor, this fast across
    // (slower at the back of the floor, so counted low).
    static constexpr float kRunSpeed = 3.2f;
    static constexpr float kCrossSpeed = 1.6f;
    // A spider leaps at where the character is heading this far ahead.
    static constexpr float kLead = 0.2f;
    // The crouch and the leap: from the first frame of the crouch to the landing at the latest.
    static constexpr float kLeapOver = 0.5f;
    // The bite reaches this far past the character's middle, along and across the floor.
    static constexpr eng::Vec2 kBiteReach{0.95f, 0.75f};
    // A leap that would land farther than this from where the character stands is let be.
    static constexpr float kWorthDodging = 1.2f;
    // How far inside the floor's ends and edges a dodge keeps.
    static constexpr float kEndMargin = 1.0f;
    static constexpr float kEdgeMargin = 0.3f;
    // The character's own steps, a second back: where it was when a crouch began.
    static constexpr size_t kHistory = 64;

    struct Seen {
        const Monster* spider = nullptr;
        double crouchTime = -1;  // the attack clip's time when last seen
        std::array<eng::Vec2, 4> targets{};
        int64_t landsAt = 0;  // frame
    };
    struct Step {
        eng::Vec2 pos;
        eng::Vec2 velocity;
    };

    // A crawling spider pounces within this reach, depth counted this many times; it is kept a little farther.
    static constexpr float kKeepAway = 2.3f;
    static constexpr float kReachDepth = 4;
    // How far ahead the way is judged against the crawling ones, and how far they come meanwhile.
    static constexpr float kLookAhead = 0.4f;
    static constexpr float kCrawl = 1.0f;
    // Clear of every landing spot, a way towards where it is going is worth this much more.
    static constexpr float kGoalPull = 0.3f;
    // Where the key is used, short of the exit door.
    static constexpr float kBeforeDoor = 1.2f;
    // The table to search next: not one the spiders came out of.
    const Table* NextTable(const Player& player, const Room& room) const;
    // Along the floor towards that table, or towards the exit once there is nothing left to search.
    eng::Vec2 Heading(const Player& player, const Room& room) const;
    // Still looking for the key of a locked door.
    static bool Searching(const Player& player, const Room& room);
    // With spiders out, the other tables are searched before the one they came out of.
    bool SearchElsewhere(Autopilot& bot, GamePlay& gamePlay, const Player& player, const Room& room) const;
    void Remember(const Player& player, int64_t frame);
    // Spiders seen where they came out mark that table (only compared, never followed).
    void NoteWhereTheyCameOut(const Room& room);
    Step StepsBack(int64_t frame, int64_t back) const;

    std::vector<Seen> seen_;
    // This frame's lists, kept so that a frame allocates nothing.
    std::vector<Seen> seenNow_;
    std::vector<Leap> leaps_;
    std::vector<eng::Vec2> crawlers_;
    std::array<Step, kHistory> steps_{};
    eng::Vec2 way_;
    const Room* room_ = nullptr;
    std::vector<const Table*> emptied_;
};
