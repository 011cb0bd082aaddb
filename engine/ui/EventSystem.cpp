/*
 * Follows each pointer from press to release and reports to the handler it pressed. PointerDown
 * raycasts the canvases, climbs from the hit graphic to a handler and stores it; moves, the
 * release and the end of a drag then go to that handler wherever the pointer is. A handler may
 * disable or destroy itself when called, so Live is asked again between calls. Released pointers
 * stay listed until the next BeginFrame.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {
EventSystem* gCurrent = nullptr;
}

EventSystem::EventSystem() : previous_(gCurrent) {
    gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::CurrentOrNull() {
    return gCurrent;
}

void EventSystem::BeginFrame() {
    // Must not run from inside a handler: erasing from the deque would invalidate the Pointer
    // reference its caller still holds.
    std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
}

void EventSystem::PointerDown(int pointerId, Vec2 position) {
    Pointer& pointer = FindOrAdd(pointerId);
    if (pointer.down) Release(pointer, pointer.position, false);  // its release was lost
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.down = true;
    pointer.dragging = false;
    // A pointer pressed again in the frame of its release reuses its entry; left set, this flag
    // would make BeginFrame erase it while held.
    pointer.released = false;
    Graphic* hit = Raycast(position);
    pointer.handler = hit ? HandlerFor(hit->gameObject()) : nullptr;
    if (PointerHandler* handler = Live(pointer)) handler->OnPointerDown(EventFor(pointer, {0, 0}));
}

void EventSystem::PointerMove(int pointerId, Vec2 position) {
    Pointer& pointer = FindOrAdd(pointerId);
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    if (!pointer.down) return;
    PointerHandler* handler = Live(pointer);
    if (!handler) return;
    if (!pointer.dragging) {
        // Measured from the press, so slow movement adds up: with a threshold of 10, moves of 4
        // pixels in a line start the drag at the third.
        const bool farEnough = (position - pointer.pressPosition).Length() >= dragThreshold;
        if (handler->UsesDragThreshold() && !farEnough) return;
        pointer.dragging = true;
        // The delta covers the latest move only; the distance covered before the drag began shows
        // in pressPosition. The same move is also sent as OnDrag below.
        handler->OnBeginDrag(EventFor(pointer, delta));
        handler = Live(pointer);  // the handler may have gone
        if (!handler) return;
    }
    handler->OnDrag(EventFor(pointer, delta));
}

void EventSystem::PointerUp(int pointerId, Vec2 position) {
    Pointer* pointer = Find(pointerId);
    if (!pointer || !pointer->down) return;
    Release(*pointer, position, true);
}

void EventSystem::CancelAll() {
    // By index: a handler told of its release may press another pointer.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        // The size is read on each pass, so a pointer that a handler adds meanwhile is released
        // too.
        if (pointers_[i].down) Release(pointers_[i], pointers_[i].position, false);
    }
}

// The handler gets up, then click, then end of drag. The pointer is marked as not down before the
// first of them, so a handler that calls CancelAll does not release it a second time.
void EventSystem::Release(Pointer& pointer, Vec2 position, bool allowClick) {
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    pointer.down = false;
    pointer.released = true;
    const PointerEventData data = EventFor(pointer, delta);
    if (PointerHandler* handler = Live(pointer)) handler->OnPointerUp(data);
    if (allowClick) {
        PointerHandler* handler = Live(pointer);
        // A click needs the release to land on a graphic that leads to the same handler, though
        // not the same graphic. Having dragged does not rule it out.
        Graphic* hit = handler ? Raycast(position) : nullptr;
        if (hit && HandlerFor(hit->gameObject()) == handler) handler->OnPointerClick(data);
    }
    if (pointer.dragging) {
        pointer.dragging = false;
        if (PointerHandler* handler = Live(pointer)) handler->OnEndDrag(data);
    }
    pointer.handler = nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const Pointer* pointer = Find(pointerId);
    return pointer && Raycast(pointer->position) != nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    const Pointer* pointer = Find(pointerId);
    return pointer && pointer->down;
}

PointerHandler* EventSystem::PressedHandler(int pointerId) const {
    const Pointer* pointer = Find(pointerId);
    return pointer && pointer->down ? Live(*pointer) : nullptr;
}

Graphic* EventSystem::Raycast(Vec2 screenPx) {
    Graphic* top = nullptr;
    const Vec2 screen = Canvas::ScreenSize();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        UiTree::Walk(*canvas, screen, [&](GameObject& object, const UiNode& node) {
            if (!node.blocksRaycasts) return;
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                // The search goes on after a hit: canvases and objects come in drawing order, so
                // the last hit is the one on top.
                if (graphic && graphic->enabled() && graphic->Raycast(node, screenPx)) top = graphic;
            }
        });
    }
    return top;
}

PointerHandler* EventSystem::HandlerFor(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // A disabled handler is passed over and the climb goes on to the parents.
            if (handler && handler->isActiveAndEnabled()) return handler;
        }
        const Canvas* canvas = o->GetComponent<Canvas>();
        // Checked after the components, so a handler on the root canvas itself is still found. A
        // nested canvas does not stop the climb.
        if (canvas && !canvas->IsNested()) break;
    }
    return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& p : pointers_) {
        if (p.id == pointerId) return &p;
    }
    return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int pointerId) const {
    return const_cast<EventSystem*>(this)->Find(pointerId);
}

EventSystem::Pointer& EventSystem::FindOrAdd(int pointerId) {
    if (Pointer* p = Find(pointerId)) return *p;
    Pointer pointer;
    pointer.id = pointerId;
    pointers_.push_back(pointer);
    return pointers_.back();
}

PointerHandler* EventSystem::Live(const Pointer& pointer) {
    PointerHandler* handler = pointer.handler.get();
    // The stored handler is kept, so one that is enabled again during the same press receives
    // events again.
    return handler && handler->isActiveAndEnabled() ? handler : nullptr;
}

PointerEventData EventSystem::EventFor(const Pointer& pointer, Vec2 delta) const {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = pointer.position;
    // Passed in because callers have already overwritten the pointer's old position.
    data.delta = delta;
    data.pressPosition = pointer.pressPosition;
    return data;
}

}  // namespace eng
