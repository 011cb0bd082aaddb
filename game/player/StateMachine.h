/*
 * Keeps one object per state from the first WakeUp on and tracks the current one through plain
 * pointers. Callers take a state from its accessor and pass it to ChangeState; the states use the
 * same machine to play animations and to move on, as ScaredState does when it returns to idle.
 * WakeUp has to come first, since it creates the states.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/FieldIO.h"
#include "game/player/DieState.h"
#include "game/player/Fall2PepsiState.h"
#include "game/player/GetHitState.h"
#include "game/player/GoToOtherRoomState.h"
#include "game/player/HideState.h"
#include "game/player/IdleState.h"
#include "game/player/MoveState.h"
#include "game/player/ScaredState.h"

class InputManager;
class Player;

// Owns the character's states, runs the current one every frame and plays
// the character's skeletal animations.
class StateMachine : public eng::Behaviour {
public:
    eng::Ref<InputManager> inputManager;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    // Shown in place of skeleton by Headoff and switched off again by WakeUp.
    eng::Ref<eng::SkeletonAnimation> headoffSkeleton;

    static constexpr auto fields = std::tuple{
        eng::Field{"inputManager", &StateMachine::inputManager},
        eng::Field{"skeleton", &StateMachine::skeleton},
        eng::Field{"headoffSkeleton", &StateMachine::headoffSkeleton},
    };

    // False until the first WakeUp, then true for good, which keeps the states from being built
    // twice.
    bool firstPlay = false;

    // This and the other state accessors give null before the first WakeUp.
    IdleState* idleState() const { return idle_.get(); }
    MoveState* moveState() const { return move_.get(); }
    HideState* hideState() const { return hide_.get(); }
    GoToOtherRoomState* goToOtherRoomState() const { return goToOtherRoom_.get(); }
    ScaredState* scaredState() const { return scared_.get(); }
    GetHitState* getHitState() const { return getHit_.get(); }
    Fall2PepsiState* fall2PepsiState() const { return fall2Pepsi_.get(); }
    DieState* dieState() const { return die_.get(); }
    State* currentState() const { return current_; }
    const char* currentStateName() const { return current_ ? current_->name() : "none"; }
    // The current state, or the one whose Enter stopped the machine (death,
    // knock-down): what a report of the run shows.
    const char* settledStateName() const;
    Player* player() const { return player_.get(); }
    bool inputFrozen() const;

    void WakeUp(Player* player);
    void Ready();
    // Runs the old state's Leave and the new one's Enter before it returns; null only leaves the
    // current state.
    void ChangeState(State* state);
    void Update() override;

    // Null when there is no skeleton or it gives no entry, so check the result before use.
    std::shared_ptr<eng::TrackEntry> PlayAnim(const std::string& animName, bool loop, float timeScale);
    void AddHandleEvent(std::function<void(const std::string& eventName)> handler);
    void Hide(bool value);
    void ActiveMaskInteraction(bool value);
    bool maskInteraction() const { return maskInteraction_; }
    void Ded();
    void Headoff();

private:
    void CreateStates();

    eng::Ref<Player> player_;
    // The states outlive their turn as current, so data set on one stays until it is set again.
    std::unique_ptr<IdleState> idle_;
    std::unique_ptr<MoveState> move_;
    std::unique_ptr<HideState> hide_;
    std::unique_ptr<GoToOtherRoomState> goToOtherRoom_;
    std::unique_ptr<ScaredState> scared_;
    std::unique_ptr<GetHitState> getHit_;
    std::unique_ptr<Fall2PepsiState> fall2Pepsi_;
    std::unique_ptr<DieState> die_;
    State* current_ = nullptr;
    State* entering_ = nullptr;  // its Enter is running
    // Set by Ded when a state's Enter led to it, and cleared by the next change of state.
    State* stoppedBy_ = nullptr;
    bool maskInteraction_ = false;
};
