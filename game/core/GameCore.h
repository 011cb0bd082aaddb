#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"

// Short ballistic flights that land exactly on their target whatever the
// distance: items tossed out of furniture, a key into a lock, the character
// knocked to the floor. The flights run as sequences of the run controller,
// so they go on when the moved object's own behaviours stop.
class GameCore {
public:
    // Flies the object to `pos` in 0.5 / speedRatio seconds, starting with the
    // upward speed v0Y, spinning rotateSpeed degrees a second.
    static void JumpTo(eng::Transform& transform, eng::Vec2 pos, std::function<void()> onFinished = nullptr,
                       float speedRatio = 1, float v0Y = 6, float rotateSpeed = 0, bool detachParent = true);
    // Flies the object onto another, possibly moving, object and makes it its child.
    static void MoveTo(eng::Transform& transform, eng::Transform& parent, std::function<void()> onFinished = nullptr,
                       float speedRatio = 1);

    // The sequences themselves, for an owner of the caller's choosing.
    static eng::Sequence Jump(eng::Ref<eng::Transform> transform, eng::Vec2 pos, std::function<void()> onFinished,
                              float speedRatio, float v0Y, float rotateSpeed, bool detachParent);
    static eng::Sequence Home(eng::Ref<eng::Transform> transform, eng::Ref<eng::Transform> parent,
                              std::function<void()> onFinished, float speedRatio);
};
