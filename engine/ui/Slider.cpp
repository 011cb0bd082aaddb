/*
 * Turns a pointer position into a value and shows that value through the anchors of the fill and
 * handle. Pointer input and SetValue share one path: constrain, store, move the visuals, then
 * notify if the stored value changed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

float Slider::Constrained(float v) const {
    // Sorting the bounds lets minValue exceed maxValue, which makes the slider run backwards.
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    // Compared after constraining, so a drag that rounds to the same whole number stays silent.
    if (value == before) return;
    onValueChanged.Invoke();
    valueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Constrained(v);
    ShowValue();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp((value - minValue) / (maxValue - minValue), 0, 1);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocal(data.position, &local)) return;
    const UiRect r = rt->rect();
    if (r.size.x <= 0) return;
    const float t = Clamp((local.x - r.min.x) / r.size.x, 0, 1);
    // With a range of 0 to 10 and wholeNumbers, t 0.37 gives 3.7, stored as 4 and shown at 0.4.
    SetValue(Lerp(minValue, maxValue, t));
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace eng
