#pragma once
#include "engine/scene/Event.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A value between minValue and maxValue, set by pressing or dragging along
// the slider's own rectangle, left to right. fillRect (anchored at the left
// of its parent) stretches to the value; handleRect moves with it. A value
// change fires onValueChanged and valueChanged.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent onValueChanged;

    static constexpr auto fields =
        std::tuple_cat(Selectable::fields, std::tuple{
                                               Field{"minValue", &Slider::minValue},
                                               Field{"maxValue", &Slider::maxValue},
                                               Field{"value", &Slider::value},
                                               Field{"wholeNumbers", &Slider::wholeNumbers},
                                               Field{"fillRect", &Slider::fillRect},
                                               Field{"handleRect", &Slider::handleRect},
                                               Field{"onValueChanged", &Slider::onValueChanged},
                                           });

    Event<float> valueChanged;

    // Clamped to the range (and rounded, with wholeNumbers).
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Where the value is in the range, 0..1.
    float normalizedValue() const;

    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEventData& data) override { SetFromPointer(data); }
    void OnDrag(const PointerEventData& data) override { SetFromPointer(data); }
    bool UsesDragThreshold() const override { return false; }

private:
    float Constrained(float v) const;
    void SetFromPointer(const PointerEventData& data);
    void ShowValue();
};

}  // namespace eng
