#include "game/bot/ThreatPilots.h"

#include "game/bot/EyesPilot.h"
#include "game/bot/RushPilot.h"

std::vector<std::unique_ptr<ThreatPilot>> MakeThreatPilots() {
    std::vector<std::unique_ptr<ThreatPilot>> pilots;
    pilots.push_back(std::make_unique<RushPilot>());
    pilots.push_back(std::make_unique<EyesPilot>());
    return pilots;
}
