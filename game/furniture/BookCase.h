#pragma once
#include "game/furniture/Furniture.h"

// A bookcase that may hold one item: coins and vitamins go straight to the
// character, anything else jumps out onto the floor beside it.
class BookCase : public Furniture {
public:
    eng::Ref<eng::Transform> notifiAnchor;  // where the prompt shows and the item pops out
    EPickable itemType = EPickable::Null;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"notifiAnchor", &BookCase::notifiAnchor},
                                              eng::Field{"itemType", &BookCase::itemType},
                                          });

    void PutItem(EPickable kind) override;
    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    std::string MissingContent() const override;

private:
    eng::Vec3 AnchorPosition() const;
    void HandOver(EPickable kind);
    void PopOut(EPickable kind);
};
