#pragma once
#include "engine/scene/FieldIO.h"
#include "game/core/Notifications.h"

class VJoystick;

// Every frame, forwards the joystick's intent to whichever player state is
// listening: look, move, or stop when neither.
class InputManager : public eng::Behaviour {
public:
    eng::Ref<VJoystick> joystick;

    static constexpr auto fields = std::tuple{eng::Field{"joystick", &InputManager::joystick}};

    Move OnLook;
    Move OnMove;
    Gen OnStop;

    void Update() override;
    // Freezing hides the joystick; the dispatch goes on, raising OnStop.
    void Freeze(bool value);
    bool frozen() const;
};
