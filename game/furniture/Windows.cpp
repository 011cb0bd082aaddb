#include "game/furniture/Windows.h"

#include "engine/scene/GameObject.h"
#include "game/world/FlashGuard.h"

void Windows::ThunderStrike(int, float strength) {
    if (!FlashGuard::Allow()) return;
    ++flashes_;
    lastFlash_ = FlashGuard::Brightness(strength);
    if (flashObj) flashObj->SetActive(true);
    if (flashLight) flashLight->SetActive(true);
    eng::Ref<Windows> self(this);
    // A flash lasts a few frames, less than the gap before the next one.
    Invoke([self] {
        if (!self) return;
        if (self->flashObj) self->flashObj->SetActive(false);
        if (self->flashLight) self->flashLight->SetActive(false);
    }, 0.06f);
}
