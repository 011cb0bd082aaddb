#include "game/furniture/Windows.h"

void Windows::ThunderStrike(int, float) { ++flashes_; }
