#include "game/furniture/Windows.h"

#include "game/world/FlashGuard.h"

void Windows::ThunderStrike(int, float strength) {
    if (!FlashGuard::Allow()) return;
    ++flashes_;
    lastFlash_ = FlashGuard::Brightness(strength);
}
