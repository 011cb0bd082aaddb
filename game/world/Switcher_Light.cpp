#include "game/world/Switcher_Light.h"

#include "game/world/LightBulb.h"

void Switcher_Light::Start() {
    if (connectedLightBulb) connectedLightBulb->TurnTheLight(!lightOnTrigger, false);
}

void Switcher_Light::OnTriggerEnter(eng::Collider&) {
    if (!connectedLightBulb || (switchOnlyOnce && switched)) return;
    switched = true;
    connectedLightBulb->TurnTheLight(lightOnTrigger, true);
}

void Switcher_Light::OnTriggerExit(eng::Collider&) {
    if (!connectedLightBulb || (switchOnlyOnce && switched)) return;
    connectedLightBulb->TurnTheLight(!lightOnTrigger, true);
}
