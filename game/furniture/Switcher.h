#pragma once
#include "engine/scene/SceneEvent.h"
#include "game/furniture/LockPart.h"

// A lever on the wall. Pulled once, it unlocks the room's exit door a
// second later; it takes no item.
class Switcher : public LockPart {
public:
    eng::Ref<eng::GameObject> closeObj;
    eng::Ref<eng::GameObject> openObj;
    eng::SceneEvent onSwitchEvt;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"closeObj", &Switcher::closeObj},
                                              eng::Field{"openObj", &Switcher::openObj},
                                              eng::Field{"onSwitchEvt", &Switcher::onSwitchEvt},
                                          });

    void Awake() override;
    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    void OutOfRange() override;
    void unlockDoor();
    std::string MissingContent() const override;

private:
    void ShowPulled(bool pulled);
};
