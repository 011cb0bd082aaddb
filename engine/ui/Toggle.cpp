/*
 * Keeps the stored value and the graphic in step, updating both before the two change events fire,
 * so listeners see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke();
    valueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.get()) g->SetActive(isOn);
}

}  // namespace eng
