#pragma once
#include <deque>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Graphic;

// Hands pointer presses, drags and releases to the interface (see
// PointerHandler for who gets what). Positions are window pixels of the
// picture, origin top-left. Every pointer is followed on its own, so two
// fingers can hold two controls.
//
// The InputSystem owns the game's one and feeds it at the frame's input
// stage; tests may make their own. The latest one made is the current one.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;  // pixels

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* CurrentOrNull();

    float dragThreshold = kDefaultDragThreshold;

    // Forgets the pointers released during the last frame.
    void BeginFrame();
    void PointerDown(int pointerId, Vec2 position);
    // A pointer that is not down (a hovering mouse) only has its position kept.
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    // Lets every pointer go without clicks (focus lost, scene change).
    void CancelAll();

    // Whether the pointer is over a raycast target: for a pointer held or
    // hovering, where it is now; for one released this frame, where it let go.
    bool IsPointerOverUI(int pointerId) const;
    bool IsPointerDown(int pointerId) const;
    // The handler holding the pointer, nullptr if none.
    PointerHandler* PressedHandler(int pointerId) const;

    // The topmost raycast target under a window pixel, nullptr if none:
    // the last drawn of the Images with raycastTarget on active objects that
    // no CanvasGroup makes see-through.
    static Graphic* Raycast(Vec2 screenPx);
    // The nearest enabled handler on the object or above it, up to its canvas.
    static PointerHandler* HandlerFor(GameObject& object);

private:
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        Ref<PointerHandler> handler;
        bool down = false;
        bool dragging = false;
        bool released = false;  // let go this frame
    };

    Pointer* Find(int pointerId);
    const Pointer* Find(int pointerId) const;
    Pointer& FindOrAdd(int pointerId);
    static PointerHandler* Live(const Pointer& pointer);
    PointerEventData EventFor(const Pointer& pointer, Vec2 delta) const;
    void Release(Pointer& pointer, Vec2 position, bool allowClick);

    std::deque<Pointer> pointers_;  // a deque: handlers called with a Pointer& may add pointers
    EventSystem* previous_ = nullptr;
};

}  // namespace eng
