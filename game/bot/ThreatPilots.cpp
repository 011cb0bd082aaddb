#include "game/bot/ThreatPilots.h"

#include "game/bot/FigurePilot.h"
#include "game/bot/RushPilot.h"
#include "game/bot/SeekPilot.h"

std::vector<std::unique_ptr<ThreatPilot>> MakeThreatPilots() {
    std::vector<std::unique_ptr<ThreatPilot>> pilots;
    pilots.push_back(std::make_unique<RushPilot>());
    pilots.push_back(std::make_unique<SeekPilot>());
    pilots.push_back(std::make_unique<FigurePilot>());
    return pilots;
}
