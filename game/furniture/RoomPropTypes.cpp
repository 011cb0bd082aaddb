#include "engine/scene/ComponentRegistry.h"
#include "game/furniture/FurnitureTypes.h"
#include "game/furniture/Windows.h"

void RegisterRoomProps() { eng::RegisterComponent<Windows>("Windows"); }
