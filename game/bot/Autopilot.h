#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "game/audio/ThreatHearing.h"
#include "game/bot/PuzzlePilot.h"
#include "game/bot/ScreenPilot.h"
#include "game/bot/ThreatPilot.h"
#include "game/core/Enums.h"

class GamePlay;
class Player;
class Room;
class Furniture;
class TrapDoor;
class HideCabinet;

// A bot that plays the run as a person would: it only pushes the joystick
// and presses the visible buttons, never calls the game's operations. Each
// room it walks to the exit door, fetches the key first when the door is
// locked (searching tables and bookcases when it lies nowhere in sight),
// uses it, and goes through, until the last door; a door that waits for
// its room it opens with the room's levers and painting slots. While a monster is
// in the room it hides in a cabinet and climbs out before its breath is gone;
// it looks once down each trap door and comes back up. The monsters it
// answers from what it hears and sees, through its threat pilots; kinds set
// passive it never hides from, and after a death it waits on the death screen.
class Autopilot : public eng::FrameSystem {
public:
    Autopilot();
    ~Autopilot() override;

    void Run(eng::Runtime& runtime) override;

    bool finished() const { return finished_; }
    int64_t frame() const { return frame_; }

    // Kinds the bot lets come: `None` in the list stands for every kind.
    void SetPassive(std::vector<EMonster> kinds) { passive_ = std::move(kinds); }
    bool IsPassive(EMonster kind) const;

    // What the pilots steer with.
    void Steer(eng::Vec2 direction);
    void WalkTo(const Player& player, const Room& room, eng::Vec2 target, eng::Vec2 pushWhenThere);
    bool PromptOpenFor(const GamePlay& gamePlay, const void* piece) const;
    void TakeWhenOffered(const GamePlay& gamePlay, const Player& player, const Room& room, const Furniture& piece);
    void PressOnce(const char* button);
    static HideCabinet* NearestFreeCabinet(const Room& room, const Player& player);
    // In a cabinet with too little breath left to stay.
    static bool OutOfBreath(const Room& room);
    // The nearest table or bookcase of the room not yet searched.
    Furniture* NextPlaceToSearch(const Room& room, const Player& player);
    // The warning sounds heard now: listened to once a frame, however many pilots ask.
    const std::vector<HeardThreat>& Heard(const ThreatSoundTable& table);

private:
    // A monster that is not passive stands in sight in the room.
    bool SeesDanger(const Room& room) const;
    TrapDoor* UnexploredTrapDoor(const Room& room) const;

    // Seconds of breath left in a cabinet at which the bot climbs out.
    static constexpr float kBreathMargin = 1.5f;
    // How far from a trap door's middle it keeps to walking sideways.
    static constexpr eng::Vec2 kTrapDoorClearance{1.3f, 1.0f};
    // How long it tries a trap door before giving it up.
    static constexpr int64_t kGiveUpFrames = 600;

    int64_t frame_ = 0;
    ScreenPilot screens_;
    int64_t lastPress_ = -1000;
    bool finished_ = false;
    std::vector<eng::Ref<Furniture>> searched_;
    // Each trap door is looked into once.
    std::vector<eng::Ref<TrapDoor>> explored_;
    eng::Ref<TrapDoor> exploring_;
    int64_t exploringSince_ = 0;
    std::vector<EMonster> passive_;
    std::vector<std::unique_ptr<ThreatPilot>> pilots_;
    PuzzlePilot puzzles_;
    std::vector<HeardThreat> heard_;
    int64_t heardAt_ = -1;
    const ThreatSoundTable* heardFrom_ = nullptr;
};
