/*
 * Registers the lock slot, lever, TV and music player as components; Switcher has its own entry
 * although it derives from LockPart.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/furniture/FurnitureTypes.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/Mp3Player.h"
#include "game/furniture/Switcher.h"
#include "game/furniture/TV.h"

void RegisterPuzzles() {
    eng::RegisterComponent<LockPart>("LockPart");
    eng::RegisterComponent<Switcher>("Switcher");
    eng::RegisterComponent<TV>("TV");
    eng::RegisterComponent<Mp3Player>("Mp3Player");
}
