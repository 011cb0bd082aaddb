#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/PickableItem.h"

// An item lying in the open, picked up as a whole and carried.
class VisibleItem : public Furniture {
public:
    eng::Ref<PickableItem> avatar;
    eng::Ref<eng::Collider> col;
    eng::SceneEvent onTakenEvt;
    eng::Ref<eng::GameObject> sparkle;  // the glint that shows it lies there; goes with it

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"avatar", &VisibleItem::avatar},
                                              eng::Field{"col", &VisibleItem::col},
                                              eng::Field{"onTakenEvt", &VisibleItem::onTakenEvt},
                                              eng::Field{"sparkle", &VisibleItem::sparkle},
                                          });

    PickableItem* _avatar() const { return avatar.get(); }

    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    void OutOfRange() override;
    std::string MissingContent() const override;

    // Throws the item from `from` to `to` along the jump arc, drawn over the
    // furniture it leaves; on landing the room takes it among its furniture.
    // If the room is torn down meanwhile, the item goes with it.
    void ThrowInto(Room* room, eng::Vec3 from, eng::Vec2 to);

protected:
    // Taken: nothing is left to bump into, and nothing glints where it lay.
    void LeaveItsSpot();
};
