#pragma once
#include "engine/core/Math.h"

class Player;
class Room;

// Choosing which way to run from a monster, as a player does who has seen
// how fast it moves and how far it reaches: plans of one way and then
// another are followed a moment ahead, the monster moving as it is seen to,
// and the plan whose closest moment stays farthest from it wins, with a
// little pull towards the side the bot is heading for. Its first way is taken.
class Evasion {
public:
    struct Chaser {
        eng::Vec2 at;
        // Seen moving this way; a pursuer instead runs at the character,
        // one that goes to a spot runs there and stops.
        eng::Vec2 velocity;
        bool pursues = false;
        bool goesToSpot = false;
        eng::Vec2 spot;
        float speed = 0;
        // How much slower it crosses the floor's depth than it runs along it.
        float depthSlowdown = 1;
        // Its reach counts depth this many times.
        float depthWeight = 1;
        // Keeping still is worth trying (it hunts by ear, not by sight).
        bool stillHelps = false;
    };
    // Something else to keep out of: a box about `at` that moves at `velocity`.
    struct Box {
        bool present = false;
        eng::Vec2 at;
        eng::Vec2 velocity;
        eng::Vec2 halfSize;
    };

    // `goal` is the side (+1 right, -1 left) worth heading for.
    static eng::Vec2 SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal,
                               const Box& avoid);
    static eng::Vec2 SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal);
    // Distance with depth counted `depthWeight` times.
    static float Reach(eng::Vec2 d, float depthWeight);

    // Where something sliding across the floor's depth is `t` seconds on,
    // turning back at the floor's front and back as it is seen to.
    static float Bounce(float y, float vy, float t, float front, float back);

    // The room's floor as the search reads it at every step of every plan:
    // nothing moves while it runs, so the placement and tuning are read once.
    // It answers exactly as the room does.
    struct Floor {
        explicit Floor(const Room& room);
        float SpaceRatio(float y) const;
        // The room's ends at the depth of this space ratio.
        eng::Vec2 Walls(float ratio) const;

        eng::Vec2 roomAt;
        float front = 0;
        float tilt = 1;
        eng::Vec2 rangeX;
    };

    static constexpr int kWays = 24;
    // What a player sees of the character: it runs this fast along the floor
    // at the front, half that across, and slower towards the back.
    static constexpr float kRunSpeed = 4;
    static constexpr float kCrossSpeed = 2;
    // Each plan, one way and then another, is followed this far ahead, in
    // steps of this many seconds; the second way is tried among every few.
    static constexpr int kSteps = 16;
    static constexpr int kFirstSteps = 6;
    static constexpr float kStep = 0.1f;
    static constexpr int kThenEvery = 2;
    // Farther than this from it is as good as any distance.
    static constexpr float kSafeEnough = 3;
    // Distance to the goal's side worth a unit of distance from the monster.
    static constexpr float kGoalPull = 0.3f;
    static constexpr float kBoxPenalty = -100;
    // How near the room's ends a way may lead.
    static constexpr float kWallGap = 0.2f;

private:
    class Search;
    static float ReachSquared(eng::Vec2 d, float depthWeight);
};
