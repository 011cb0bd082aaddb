#pragma once
#include "engine/scene/Event.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

// An on/off control: a click flips it. `graphic` (a check mark) is shown
// only while it is on. onValueChanged and valueChanged fire when the value
// changes, by a click or by SetIsOn.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<GameObject> graphic;
    SceneEvent onValueChanged;

    static constexpr auto fields =
        std::tuple_cat(Selectable::fields, std::tuple{
                                               Field{"isOn", &Toggle::isOn},
                                               Field{"graphic", &Toggle::graphic},
                                               Field{"onValueChanged", &Toggle::onValueChanged},
                                           });

    Event<bool> valueChanged;

    void SetIsOn(bool on);
    // Sets the value without telling anyone (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowGraphic(); }
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();
};

}  // namespace eng
