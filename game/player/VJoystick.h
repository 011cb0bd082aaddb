#pragma once
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

// The on-screen joystick. A drag on its area gives a unit direction and one
// intent: look for a short drag, move for a long one, nothing inside the dead
// zone. Positions are in the area's local canvas units.
class VJoystick : public eng::PointerHandler {
public:
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::RectTransform> circle;
    eng::Ref<eng::RectTransform> pointer;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float radius = 120;
    float minRadius = 5;
    float midRadius = 50;

    static constexpr auto fields = std::tuple{
        eng::Field{"rectTransform", &VJoystick::rectTransform},
        eng::Field{"circle", &VJoystick::circle},
        eng::Field{"pointer", &VJoystick::pointer},
        eng::Field{"canvasGroup", &VJoystick::canvasGroup},
        eng::Field{"radius", &VJoystick::radius},
        eng::Field{"minRadius", &VJoystick::minRadius},
        eng::Field{"midRadius", &VJoystick::midRadius},
    };

    eng::Vec2 pointerPos;
    eng::Vec2 circlePos;
    eng::Vec2 dragVector;
    float dragDist = 0;

    eng::Vec2 direction() const { return direction_; }
    float angle() const { return angle_; }
    bool isLooking() const { return isLooking_; }
    bool isMoving() const { return isMoving_; }

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEventData& data) override;
    void OnDrag(const eng::PointerEventData& data) override;
    void OnPointerUp(const eng::PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }

    // The same steps in the area's local units, for the pointer and the keys.
    void PressAt(eng::Vec2 local);
    void DragTo(eng::Vec2 local);
    void releaseFinger();
    void Hide(bool value);

private:
    eng::Vec2 ToLocal(eng::Vec2 screenPx) const;
    void Place(const eng::Ref<eng::RectTransform>& graphic, eng::Vec2 local);
    void ShowKnob(bool shown);

    eng::Vec2 direction_{1, 0};
    float angle_ = 0;
    bool isLooking_ = false;
    bool isMoving_ = false;
    bool pressed_ = false;
    bool keyboardDriven_ = false;
};
