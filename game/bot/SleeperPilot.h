#pragma once
#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Monster;

// Something that lies still until the character comes near: go by it on
// the far side of the floor, well out of its reach, and once it is up and
// coming, hide from it when a cabinet is closer than it is, else get away.
class SleeperPilot : public ThreatPilot {
public:
    explicit SleeperPilot(EMonster kind) : kind_(kind) {}
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == kind_; }

protected:
    // The one lying in wait in this room, whether asleep or up.
    virtual const Monster* Find(const Room& room) const = 0;
    // Whether it shows itself up and about, as a player sees it.
    virtual bool LooksAwake(const Monster& monster) const = 0;

private:
    static bool InReach(const Player& player, const Monster& sleeper);
    bool Pass(Autopilot& bot, Player& player, const Room& room, const Monster& sleeper);
    bool Escape(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room, const Monster& sleeper);

    // The lane is taken this far before it along the floor, and kept until this far past it.
    static constexpr float kApproach = 3.5f;
    static constexpr float kClear = 3.0f;
    // Closer than this across the floor (depth weighed by the room's ratio) is within its waking reach.
    static constexpr float kSafeDepth = 2.7f;
    static constexpr float kLaneSlack = 0.12f;
    // Hidden, the bot stays in while it is up and this close.
    static constexpr float kStayHidden = 7;

    EMonster kind_;
};
