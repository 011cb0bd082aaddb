#pragma once
#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"

class PickableItem;

// A slot that takes one carried item of its kind (a painting of its shape).
// Once every slot of the room holds its item, the room opens its exit door.
class LockPart : public Furniture {
public:
    EPickable keyType = EPickable::Null;
    eng::Ref<eng::Transform> placeParent;
    eng::SceneEvent onInstallEvt;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"keyType", &LockPart::keyType},
                                              eng::Field{"placeParent", &LockPart::placeParent},
                                              eng::Field{"onInstallEvt", &LockPart::onInstallEvt},
                                          });

    // The item has arrived in the slot. The button press alone is not
    // enough: the door waits for the last item to land.
    bool installed() const { return installed_; }

    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    void OutOfRange() override;
    std::string MissingContent() const override;

protected:
    bool installed_ = false;

private:
    void Installed(PickableItem* item);
};
