#pragma once
#include <memory>
#include <vector>

#include "game/bot/ThreatPilot.h"

// The bot's answers to the monsters, one line per kind, asked in this order.
std::vector<std::unique_ptr<ThreatPilot>> MakeThreatPilots();
