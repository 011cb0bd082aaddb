/*
 * Registers the window, fireplace, vase, bonfire and wall eye as components, each under a text
 * name that is spelled like its class.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/furniture/Bonefine.h"
#include "game/furniture/EyeWall.h"
#include "game/furniture/FurnitureTypes.h"
#include "game/furniture/LoHoa.h"
#include "game/furniture/LoSuoi.h"
#include "game/furniture/Windows.h"

void RegisterRoomProps() {
    eng::RegisterComponent<Windows>("Windows");
    eng::RegisterComponent<LoSuoi>("LoSuoi");
    eng::RegisterComponent<LoHoa>("LoHoa");
    eng::RegisterComponent<Bonefine>("Bonefine");
    eng::RegisterComponent<EyeWall>("EyeWall");
}
