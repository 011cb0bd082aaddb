#pragma once
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A control that is pressed: the scene events (wired in data) and the code
// events fire on pointer down, on pointer up and on click, while it is
// interactable (an up always follows a down that fired). It takes the
// pointer through a raycast target on its object or under it (an Image).
//
// shortcut names it for the keyboard and for input scripts ("play",
// "interact", "settings"): content/settings/keys.json maps keys to these
// names, and a press by name goes to the topmost visible, interactable
// button of that name (see KeyButtons).
class Button : public Selectable {
public:
    std::string shortcut;
    SceneEvent onPointerDown;
    SceneEvent onPointerUp;
    SceneEvent onClick;

    static constexpr auto fields =
        std::tuple_cat(Selectable::fields, std::tuple{
                                               Field{"shortcut", &Button::shortcut},
                                               Field{"onPointerDown", &Button::onPointerDown},
                                               Field{"onPointerUp", &Button::onPointerUp},
                                               Field{"onClick", &Button::onClick},
                                           });

    // For code: raised with the scene events.
    Event<> pointerDown;
    Event<> pointerUp;
    Event<> clicked;

    // A whole press, as a key gives: down, up, click.
    void Press();
    bool isPressed() const { return pressedBy_ != 0; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    int pressedBy_ = 0;  // pointers holding it down
};

}  // namespace eng
