#include "engine/scene/ComponentRegistry.h"
#include "game/furniture/FurnitureTypes.h"

void RegisterSearchFurniture() {}
