/*
 * Registers tables, their drawers and bookcases as components; a drawer is a separate component
 * from its table.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/furniture/BookCase.h"
#include "game/furniture/FurnitureTypes.h"
#include "game/furniture/Puller.h"
#include "game/furniture/Table.h"

void RegisterSearchFurniture() {
    eng::RegisterComponent<Table>("Table");
    eng::RegisterComponent<Puller>("Puller");
    eng::RegisterComponent<BookCase>("BookCase");
}
