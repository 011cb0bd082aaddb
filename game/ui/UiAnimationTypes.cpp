/*
 * Registers the interface animation components under their names, then the methods that scenes may
 * call by name. A static flag, set on the first call, makes later calls return before registering
 * anything.
 */
#include "game/ui/UiAnimationTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneEvent.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/ClosePanel.h"
#include "game/ui/LoopAnim.h"
#include "game/ui/ObjectAppear.h"
#include "game/ui/RotateUI.h"
#include "game/ui/UIAppear.h"

void RegisterUiAnimationTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using eng::RegisterComponent;
    // Renaming a class must leave its string as it is, since the string is the name it is
    // registered under.
    RegisterComponent<UIAppear>("UIAppear");
    RegisterComponent<ObjectAppear>("ObjectAppear");
    RegisterComponent<LoopAnim>("LoopAnim");
    RegisterComponent<RotateUI>("RotateUI");
    RegisterComponent<ClosePanel>("ClosePanel");
    RegisterComponent<ButtonClick>("ButtonClick");

    // Each method is registered for its own type, and the spellings differ: _Close for UIAppear,
    // _close for ClosePanel.
    eng::MethodRegistry& methods = eng::MethodRegistry::Get();
    methods.Register<UIAppear>("_Close", &UIAppear::_Close);
    methods.Register<ClosePanel>("_close", &ClosePanel::_close);
    methods.Register<ClosePanel>("ActiveAll", &ClosePanel::ActiveAll);
}
