/*
 * Makes the monster base, its state machine, its tuning data and the concrete kinds known to the
 * engine by name. A new kind needs its header included above, since registration names the class
 * itself, and its own line in the function below.
 */
#include "game/monsters/MonsterTypes.h"

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/bendy/Bendy.h"
#include "game/monsters/blackhand/BlackHand.h"
#include "game/monsters/eyes/Eyes.h"
#include "game/monsters/figure/Figure.h"
#include "game/monsters/halt/Halt.h"
#include "game/monsters/rush/Rush.h"
#include "game/monsters/screech/Screech.h"
#include "game/monsters/seek/SeekMon.h"
#include "game/monsters/spider/Spider.h"
#include "game/monsters/toilet/ToiletMon.h"
#include "game/monsters/yogi/YogaMaster.h"

void RegisterMonsterTypes() {
    using eng::RegisterComponent;
    RegisterComponent<Monster>("Monster");
    RegisterComponent<MonsterStateMachine>("MonsterStateMachine");
    // The tuning data is a plain struct that monsters refer to as an asset, not a component on an
    // object, so it is registered with the asset library instead.
    eng::AssetLibrary::RegisterDataType<MonsterData>("MonsterData");

    // The kinds, one line each.
    RegisterComponent<Rush>("Rush");
    // The quoted string is given separately from the C++ type, so renaming a class does not change
    // the name it is registered under.
    RegisterComponent<Figure>("Figure");
    RegisterComponent<Eyes>("Eyes");
    RegisterComponent<Screech>("Screech");
    RegisterComponent<BlackHand>("BlackHand");
    RegisterComponent<SeekMon>("SeekMon");
    RegisterComponent<Halt>("Halt");
    RegisterComponent<ToiletMon>("ToiletMon");
    RegisterComponent<Bendy>("Bendy");
    RegisterComponent<Spider>("Spider");
    RegisterComponent<YogaMaster>("YogaMaster");
}
