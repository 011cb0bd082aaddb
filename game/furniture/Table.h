#pragma once
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/Puller.h"

// A table whose drawers are searched one by one, the prompt moving on to the
// next; the first empty drawer may let spiders out.
class Table : public Furniture {
public:
    int32_t spidersInside = 0;
    std::vector<eng::Ref<Puller>> pullers;  // in the order they are opened
    eng::SceneEvent onInteractEvt;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"spidersInside", &Table::spidersInside},
                                              eng::Field{"pullers", &Table::pullers},
                                              eng::Field{"onInteractEvt", &Table::onInteractEvt},
                                          });

    Puller* nextPuller() const { return nextPuller_.get(); }

    void Start() override;
    void PutItem(EPickable itemType) override;
    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    void OutOfRange() override;
    void ReleaseSpider(Puller* puller);
    std::string MissingContent() const override;

private:
    Puller* FirstPuller() const;
    void CloseAll();

    eng::Ref<Puller> nextPuller_;
};
