/*
 * Turns a finger or the keyboard into one drag vector from circle to pointer, and that vector into
 * a look or move intent. Both sources go through PressAt, DragTo and releaseFinger, so the
 * thresholds apply to them alike. A press has to come before a drag, because it sets the centre
 * the drag is measured from.
 */
#include "game/player/VJoystick.h"

#include <cmath>

#include "engine/input/KeyboardStick.h"
#include "engine/scene/GameObject.h"

void VJoystick::OnEnable() {
    releaseFinger();
}

eng::Vec2 VJoystick::ToLocal(eng::Vec2 screenPx) const {
    eng::Vec2 local;
    if (rectTransform) rectTransform->ScreenPointToLocal(screenPx, &local);
    return local;
}

void VJoystick::Place(const eng::Ref<eng::RectTransform>& graphic, eng::Vec2 local) {
    if (graphic) graphic->anchoredPosition = local;
}

void VJoystick::ShowKnob(bool shown) {
    if (pointer) pointer->gameObject().SetActive(shown);
}

void VJoystick::OnPointerDown(const eng::PointerEventData& data) {
    PressAt(ToLocal(data.position));
}
void VJoystick::OnDrag(const eng::PointerEventData& data) {
    DragTo(ToLocal(data.position));
}
void VJoystick::OnPointerUp(const eng::PointerEventData&) {
    releaseFinger();
}

void VJoystick::PressAt(eng::Vec2 local) {
    pressed_ = true;
    circlePos = pointerPos = local;
    Place(circle, circlePos);
    Place(pointer, circlePos);
    ShowKnob(true);
}

void VJoystick::DragTo(eng::Vec2 local) {
    pointerPos = local;
    dragVector = pointerPos - circlePos;
    dragDist = dragVector.Length();
    // Inside the dead zone direction_ and angle_ keep their last values, and with a positive
    // minRadius a zero-length drag never reaches the division below.
    if (dragDist < minRadius) {
        isLooking_ = isMoving_ = false;
    } else {
        if (canvasGroup) canvasGroup->alpha = 0.5f;
        direction_ = dragVector / dragDist;
        angle_ = std::atan2(direction_.y, direction_.x) * eng::kRadToDeg;
        if (dragDist <= midRadius) {
            isLooking_ = true;
            isMoving_ = false;
        } else {
            isLooking_ = false;
            isMoving_ = true;
            if (dragDist > radius) {
                // The circle trails the finger so that the drag is never longer than radius. With
                // radius 120 and the circle at 0, a finger at x = 150 pulls the circle to x = 30.
                circlePos = pointerPos - direction_ * radius;
                Place(circle, circlePos);
            }
        }
    }
    Place(pointer, pointerPos);
}

void VJoystick::releaseFinger() {
    pressed_ = keyboardDriven_ = false;
    isLooking_ = isMoving_ = false;
    pointerPos = circlePos = {0, 0};
    Place(circle, {0, 0});
    Place(pointer, {0, 0});
    ShowKnob(false);
    if (canvasGroup) canvasGroup->alpha = 1;
}

void VJoystick::Hide(bool value) {
    gameObject().SetActive(!value);
    releaseFinger();
}

// The desktop's keys push the same joystick a full length in their direction.
void VJoystick::Update() {
    const eng::Vec2 keys = eng::KeyboardStick::Direction();
    const bool keysDown = keys.x != 0 || keys.y != 0;
    // PressAt sets pressed_ for keys too, so keyboardDriven_ tells them apart: keys cannot take
    // over a drag that a finger holds.
    if (keysDown && (!pressed_ || keyboardDriven_)) {
        if (!keyboardDriven_) PressAt({0, 0});
        keyboardDriven_ = true;
        // With keys (1, 0) and radius 120 the drag is 120 long, past midRadius 50, so it moves
        // rather than looks.
        DragTo(circlePos + keys * radius);
    } else if (!keysDown && keyboardDriven_) {
        releaseFinger();
    }
}
