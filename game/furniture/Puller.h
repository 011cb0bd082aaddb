#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/scene/Ref.h"
#include "game/core/Enums.h"
#include "game/furniture/PickableItem.h"

class Table;

// One drawer of a table. Opening it hands its item to the character, or, if
// it is empty, lets the table's spiders out.
class Puller : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> pullObj;  // the drawer pulled out; the item lies in it

    static constexpr auto fields = std::tuple{eng::Field{"pullObj", &Puller::pullObj}};

    PickableItem* item() const { return item_.get(); }
    Table* table() const { return table_.get(); }
    bool opened() const { return opened_; }
    void SetOpened(bool value);
    void SetTable(Table* table) { table_ = table; }

    void Awake() override;
    void PutItem(EPickable itemType);
    void Interact();
    std::string MissingContent() const override;

private:
    eng::Ref<PickableItem> item_;
    eng::Ref<Table> table_;
    bool opened_ = false;
};
