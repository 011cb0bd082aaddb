#pragma once
#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/PickableItem.h"

// An item lying in the open, picked up as a whole.
class VisibleItem : public Furniture {
public:
    eng::Ref<PickableItem> avatar;
    eng::SceneEvent onTakenEvt;

    static constexpr auto fields = std::tuple_cat(Furniture::fields, std::tuple{
                                                                         eng::Field{"avatar", &VisibleItem::avatar},
                                                                         eng::Field{"onTakenEvt", &VisibleItem::onTakenEvt},
                                                                     });

    PickableItem* _avatar() const { return avatar.get(); }
};
