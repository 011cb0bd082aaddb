#include "game/world/LightBulb.h"

#include "engine/scene/GameObject.h"

void LightBulb::ShowLit(bool lit) {
    if (lightObj) lightObj->SetActive(lit);
}

void LightBulb::TurnTheLight(bool value, bool) {
    on = value;
    Refresh();
}

void LightBulb::Flash(bool lit) { ShowLit(lit); }
void LightBulb::Refresh() { ShowLit(isOn()); }

void LightBulb::Ruin(float, float) {
    ruined_ = true;
    Refresh();
}
