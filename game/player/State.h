#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceScope.h"

class Player;
class StateMachine;
class InputManager;

// One behaviour of the character over time. The base update runs the
// movement step; states listen to the joystick only while they are current.
class State {
public:
    State(StateMachine& stateMachine, InputManager* inputManager, Player& player);
    virtual ~State();

    virtual const char* name() const = 0;
    virtual void Enter() {}
    virtual void Update();
    virtual void Exit() {}

    // What the machine calls to leave the state: the sequences the state
    // started stop first, so none of their later steps acts for a state that
    // is no longer current, then Exit runs.
    void Leave();

protected:
    // Subscriptions made here are dropped by Unsubscribe (every state's Exit)
    // and lapse with the machine.
    void ListenLook(std::function<void(eng::Vec2)> handler);
    void ListenMove(std::function<void(eng::Vec2)> handler);
    void ListenStop(std::function<void()> handler);
    void Unsubscribe();

    // Runs on the character's object and belongs to this state: leaving the
    // state stops it.
    eng::SequenceHandle StartSequence(eng::Sequence sequence);

    eng::Ref<StateMachine> stateMachine;
    eng::Ref<InputManager> inputManager;
    eng::Ref<Player> player;

private:
    eng::Event<eng::Vec2>::Id lookId_ = 0, moveId_ = 0;
    eng::Event<>::Id stopId_ = 0;
    eng::SequenceScope sequences_;
};
