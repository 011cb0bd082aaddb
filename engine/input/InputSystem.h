#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/input/AppLifecycle.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyButtons.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardStick.h"
#include "engine/scene/Event.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace eng {

// How event coordinates become the logical pixels the game draws in. When
// the renderer has a logical size (the window backend) SDL has already
// converted them: mouse events come in logical pixels and finger events
// normalised over the logical picture, so the defaults suit it.
struct PointerMapping {
    // Mouse coordinates to logical pixels; empty: they are logical already.
    std::function<Vec2(Vec2)> mouseToLogical;
    // What normalised finger coordinates are fractions of; zero: the
    // runtime's screen.
    Vec2 fingerArea;
};

// The frame's input stage: OS events turned into pointers, touches and
// keys. The app hands every SDL event to HandleEvent as it polls them;
// they take effect, in order, when the runtime runs this system at
// FrameStage::Input, followed by the input script's steps for the frame.
//
// Pointers go to the interface first (EventSystem); keys update the
// Keyboard, drive the KeyboardStick (WASD/arrows) and press named buttons
// through the key mapping (KeyButtons, read from content/settings/keys.json
// on the first frame). Only the left mouse button is a pointer; mouse
// events SDL makes up from touches are ignored (the touches come as
// fingers), as are touches made up from the mouse.
//
// One exists while the game runs; the latest made is the current one.
class InputSystem : public FrameSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* CurrentOrNull();

    void HandleEvent(const SDL_Event& event);
    void Run(Runtime& runtime) override;

    void SetPointerMapping(PointerMapping mapping) { mapping_ = std::move(mapping); }
    // Replays a script frame by frame from now on.
    void SetScript(InputScript script) { script_ = std::move(script); }

    const Keyboard& keyboard() const { return keyboard_; }
    const KeyboardStick& stick() const { return stick_; }
    // For a bot that plays through the same stick.
    KeyboardStick& stick() { return stick_; }
    EventSystem& events() { return events_; }
    KeyButtons& keyButtons() { return keyButtons_; }
    // The game going away and coming back (window focus, the app moved to
    // the background), raised in the input stage from the platform's events
    // and the script's event steps.
    Event<AppLifecycle> lifecycle;

private:
    struct Queued {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusLost, Lifecycle };
        Kind kind;
        int pointerId = 0;
        Vec2 position;
        SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
        AppLifecycle event = AppLifecycle::FocusLost;
    };

    void QueueMouse(const SDL_Event& event);
    void QueueFinger(const SDL_Event& event);
    void QueueKey(const SDL_Event& event);
    void QueueLifecycle(AppLifecycle event);
    Vec2 MouseToLogical(int x, int y) const;
    Vec2 FingerToLogical(float x, float y) const;
    int FingerPointer(SDL_FingerID finger, bool allocate);

    void Apply(const Queued& input);
    void KeyDown(SDL_Scancode key);
    void ReplayScript(int frame);
    void RunStep(const InputStep& step, int frame);

    Keyboard keyboard_;
    KeyboardStick stick_;
    EventSystem events_;
    KeyButtons keyButtons_;
    PointerMapping mapping_;
    std::vector<Queued> queue_;
    std::vector<Queued> applying_;
    std::unordered_map<SDL_FingerID, int> fingers_;  // to pointer ids
    std::optional<InputScript> script_;
    size_t nextStep_ = 0;
    std::vector<std::pair<int, Queued>> scriptedReleases_;  // (frame, what)
    InputSystem* previous_ = nullptr;
};

}  // namespace eng
