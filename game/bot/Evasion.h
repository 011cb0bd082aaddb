#pragma once
#include "engine/core/Math.h"

class Player;
class Room;

// Choosing which way to run from a monster, as a player does who has seen
// how fast it moves and how far it reaches: each of a few ways is followed
// a second ahead, the monster moving as it is seen to, and the way whose
// closest moment stays farthest from it wins, with a little pull towards the
// side the bot is heading for.
class Evasion {
public:
    struct Chaser {
        eng::Vec2 at;
        // Seen moving this way; a pursuer instead runs at the character.
        eng::Vec2 velocity;
        bool pursues = false;
        float speed = 0;
        // How much slower it crosses the floor's depth than it runs along it.
        float depthSlowdown = 1;
        // Its reach counts depth this many times.
        float depthWeight = 1;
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

private:
    // What a player sees of the character: it runs this fast along the floor
    // at the front, half that across, and slower towards the back.
    static constexpr float kRunSpeed = 4;
    static constexpr float kCrossSpeed = 2;
    static constexpr int kWays = 24;
    // Each way is followed this far ahead, in steps of this many seconds.
    static constexpr int kSteps = 12;
    static constexpr float kStep = 0.1f;
    // Farther than this from it is as good as any distance.
    static constexpr float kSafeEnough = 3;
    // Distance to the goal's side worth a unit of distance from the monster.
    static constexpr float kGoalPull = 0.3f;
};
