/*
 * Collects input as SDL events arrive and applies it once a frame. HandleEvent only translates
 * events into queue entries, with positions already in logical pixels and fingers numbered as
 * pointers. Run then starts the keyboard's frame, applies the queued entries in order and replays
 * the script's steps for that frame. Real and scripted input share Apply and KeyDown, so both
 * change the same keyboard and pointer state.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
InputSystem* gCurrent = nullptr;
}

// Instances form a chain through previous_, a plain pointer, so they need to be destroyed newest
// first.
InputSystem::InputSystem() : previous_(gCurrent) {
    gCurrent = this;
}

InputSystem::~InputSystem() {
    // Only the current instance hands the place back; destroying another one leaves the current
    // one as it is.
    if (gCurrent == this) gCurrent = previous_;
}

InputSystem* InputSystem::CurrentOrNull() {
    return gCurrent;
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            QueueMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            QueueFinger(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            QueueKey(event);
            break;
        case SDL_WINDOWEVENT:
            // Keys and fingers let go while the window is away never tell us.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Two entries in this order: the first releases keys and cancels pointers, so
                // lifecycle listeners run with nothing held any more.
                queue_.push_back({Queued::Kind::FocusLost});
                QueueLifecycle(AppLifecycle::FocusLost);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) QueueLifecycle(AppLifecycle::FocusGained);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) QueueLifecycle(AppLifecycle::Background);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) QueueLifecycle(AppLifecycle::Foreground);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            QueueLifecycle(AppLifecycle::Background);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            QueueLifecycle(AppLifecycle::Foreground);
            break;
        default:
            break;
    }
}

void InputSystem::QueueLifecycle(AppLifecycle event) {
    Queued queued{Queued::Kind::Lifecycle};
    queued.event = event;
    queue_.push_back(queued);
}

void InputSystem::QueueMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        queue_.push_back({Queued::Kind::PointerMove, kMousePointerId, MouseToLogical(event.motion.x, event.motion.y)});
        return;
    }
    // Releases of other buttons are dropped as well, otherwise letting go of the right button
    // would end a press of the left one.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const auto kind = event.type == SDL_MOUSEBUTTONDOWN ? Queued::Kind::PointerDown : Queued::Kind::PointerUp;
    queue_.push_back({kind, kMousePointerId, MouseToLogical(event.button.x, event.button.y)});
}

void InputSystem::QueueFinger(const SDL_Event& event) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 position = FingerToLogical(event.tfinger.x, event.tfinger.y);
    // Only a finger going down may get a new number; a move or lift of an unknown finger gives -1.
    const int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
    if (pointer < 0) return;  // a finger that went down before we listened
    if (event.type == SDL_FINGERDOWN) {
        queue_.push_back({Queued::Kind::PointerDown, pointer, position});
    } else if (event.type == SDL_FINGERMOTION) {
        queue_.push_back({Queued::Kind::PointerMove, pointer, position});
    } else {
        queue_.push_back({Queued::Kind::PointerUp, pointer, position});
        // The queued entry holds its own copy of the number, so it can be freed at once. A finger
        // that lands before the next Run may reuse it, and the queue still applies the lift before
        // the new press.
        fingers_.erase(event.tfinger.fingerId);
    }
}

void InputSystem::QueueKey(const SDL_Event& event) {
    // Repeats the system sends for a held key are not new presses.
    if (event.key.repeat) return;
    Queued input{event.type == SDL_KEYDOWN ? Queued::Kind::KeyDown : Queued::Kind::KeyUp};
    input.key = event.key.keysym.scancode;
    queue_.push_back(input);
}

Vec2 InputSystem::MouseToLogical(int x, int y) const {
    const Vec2 p{float(x), float(y)};
    return mapping_.mouseToLogical ? mapping_.mouseToLogical(p) : p;
}

Vec2 InputSystem::FingerToLogical(float x, float y) const {
    // The area counts only if both sides are positive, otherwise the screen size is used. On a
    // width of 1280, a finger at x = 0.5 lands on 640.
    const Vec2 area =
        mapping_.fingerArea.x > 0 && mapping_.fingerArea.y > 0 ? mapping_.fingerArea : Canvas::ScreenSize();
    return {x * area.x, y * area.y};
}

// Gives SDL's arbitrary finger ids small numbers that last until the finger lifts. With 0 and 1
// down, lifting 0 makes the next finger 0 again, while the other one stays 1.
int InputSystem::FingerPointer(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest number no finger down holds, as phones number touches.
    auto taken = [this](int id) {
        for (const auto& entry : fingers_) {
            if (entry.second == id) return true;
        }
        return false;
    };
    int id = 0;
    while (taken(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

void InputSystem::Run(Runtime& runtime) {
    // Done here because the assets come from the runtime. A failed load also counts as loaded, so
    // it isn't tried again every frame.
    if (!keyButtons_.loaded()) keyButtons_.Load(runtime.assets());
    // Must come before any input is applied, or it would wipe the presses and releases of this
    // very frame.
    keyboard_.BeginFrame();
    events_.BeginFrame();
    // Handlers may make more input (a test feeding events): apply a snapshot.
    applying_.swap(queue_);
    // Input that a handler makes during this loop goes into queue_, not into the vector being
    // walked, and takes effect on the next frame.
    for (const Queued& input : applying_)
        Apply(input);
    // Has to be empty before the next swap, or these entries would return to the queue and be
    // applied twice.
    applying_.clear();
    // The script's frames start at 0, so a frame count of 1 replays frame 0.
    ReplayScript(int(runtime.time().frameCount() - 1));
}

void InputSystem::Apply(const Queued& input) {
    switch (input.kind) {
        case Queued::Kind::PointerDown:
            events_.PointerDown(input.pointerId, input.position);
            break;
        case Queued::Kind::PointerMove:
            events_.PointerMove(input.pointerId, input.position);
            break;
        case Queued::Kind::PointerUp:
            events_.PointerUp(input.pointerId, input.position);
            break;
        case Queued::Kind::KeyDown:
            KeyDown(input.key);
            break;
        case Queued::Kind::KeyUp:
            keyboard_.Release(input.key);
            break;
        case Queued::Kind::FocusLost:
            keyboard_.ReleaseAll();
            events_.CancelAll();
            break;
        case Queued::Kind::Lifecycle:
            lifecycle.Raise(input.event);
            break;
    }
}

// A key that is already down stops here, so a scripted press of a key held on the real keyboard
// doesn't press its button again.
void InputSystem::KeyDown(SDL_Scancode key) {
    if (!keyboard_.Press(key)) return;
    if (const std::string* name = keyButtons_.NameFor(key)) KeyButtons::Press(*name);
}

// Releases go first because all scripted taps share one pointer id. With taps on frames 10 and 11,
// frame 11 lifts the first before it puts the second down.
void InputSystem::ReplayScript(int frame) {
    if (!script_) return;
    for (auto it = scriptedReleases_.begin(); it != scriptedReleases_.end();) {
        // A release is due on its frame or any later one, so it still happens if the replay misses
        // the exact frame.
        if (it->first > frame) {
            ++it;
            continue;
        }
        Apply(it->second);
        it = scriptedReleases_.erase(it);
    }
    const std::vector<InputStep>& steps = script_->steps();
    // Steps of frames already gone (the script was set late) are skipped, not run late.
    while (nextStep_ < steps.size() && steps[nextStep_].frame < frame)
        ++nextStep_;
    while (nextStep_ < steps.size() && steps[nextStep_].frame == frame)
        RunStep(steps[nextStep_++], frame);
    // Set anew on each frame; the empty result when no step holds is what ends a scripted
    // direction.
    stick_.SetScripted(script_->StickAt(frame));
}

void InputSystem::RunStep(const InputStep& step, int frame) {
    switch (step.kind) {
        case InputStep::Kind::Stick:
            break;  // read every frame through StickAt
        case InputStep::Kind::Press:
            // A missing button is only a warning, and the replay goes on.
            if (!KeyButtons::Press(step.name))
                Log::Warn("input script line " + std::to_string(step.line) + ": no visible button \"" + step.name +
                          "\" to press on frame " + std::to_string(frame));
            break;
        case InputStep::Kind::Tap: {
            // Applied directly, since the queue was already taken for this frame and an entry
            // there would wait for the next one.
            Apply({Queued::Kind::PointerDown, kScriptPointerId, step.vector});
            scriptedReleases_.push_back({frame + 1, {Queued::Kind::PointerUp, kScriptPointerId, step.vector}});
            break;
        }
        case InputStep::Kind::Event:
            // Same order as for a real focus loss: let go of everything, then tell the listeners.
            if (step.event == AppLifecycle::FocusLost) Apply({Queued::Kind::FocusLost});
            lifecycle.Raise(step.event);
            break;
        case InputStep::Kind::Key: {
            // Takes the same path as a real key, so it also presses the button mapped to it.
            KeyDown(step.key);
            Queued up{Queued::Kind::KeyUp};
            up.key = step.key;
            scriptedReleases_.push_back({frame + 1, up});
            break;
        }
    }
}

}  // namespace eng
