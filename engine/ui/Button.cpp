/*
 * Counts the pointers holding a button and fires each phase of a press first as a scene event,
 * then as a code event.
 */
#include "engine/ui/Button.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void Button::Press() {
    PointerEventData data;
    data.pointerId = kKeyPointerId;
    if (const RectTransform* rt = gameObject().GetComponent<RectTransform>())
        rt->LocalToScreenPoint(rt->rect().center(), &data.position);
    data.pressPosition = data.position;
    OnPointerDown(data);
    OnPointerUp(data);
    OnPointerClick(data);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressedBy_;
    onPointerDown.Invoke();
    pointerDown.Raise();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Interactability is not asked here, so a button switched off during a press still sends the
    // up matching its down.
    if (pressedBy_ == 0) return;
    --pressedBy_;
    onPointerUp.Invoke();
    pointerUp.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
    clicked.Raise();
}

// EventSystem sends no up to a disabled handler, so the count would otherwise stay raised.
void Button::OnDisable() {
    pressedBy_ = 0;
}

}  // namespace eng
