#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Event.h"

// The game's multicast notification types.
using Move = eng::Event<eng::Vec2>;
using Gen = eng::Event<>;
using OnHealthChanged = eng::Event<float, float>;
using OnItemChange = eng::Event<int32_t, int32_t>;
