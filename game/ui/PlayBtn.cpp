#include "game/ui/PlayBtn.h"

#include "engine/scene/GameObject.h"

void PlayBtn::Restart() {
    clicked = false;
    if (eng::GameObject* parent = gameObject().parent()) parent->SetActive(true);
}
