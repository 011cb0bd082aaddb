/*
 * Sets the connected lamp one way on entry and the other way on exit, moving the lever's sprite
 * along with it.
 */
#include "game/world/Switcher_Light.h"

#include "game/world/LightBulb.h"

void Switcher_Light::Switch(bool on, bool playSound) {
    connectedLightBulb->TurnTheLight(on, playSound);
    if (leverSR) leverSR->sprite = on ? onSpr : offSpr;
}

void Switcher_Light::Start() {
    // The lamp begins, silently, in the state opposite to the one an entry brings.
    if (connectedLightBulb) Switch(!lightOnTrigger, false);
}

void Switcher_Light::OnTriggerEnter(eng::Collider&) {
    if (!connectedLightBulb || (switchOnlyOnce && switched)) return;
    switched = true;
    Switch(lightOnTrigger, true);
}

void Switcher_Light::OnTriggerExit(eng::Collider&) {
    // After a switchOnlyOnce entry this returns too, so leaving does not undo it.
    if (!connectedLightBulb || (switchOnlyOnce && switched)) return;
    Switch(!lightOnTrigger, true);
}
