#include "game/bot/ThreatPilots.h"

#include "game/bot/BendyPilot.h"
#include "game/bot/EyesPilot.h"
#include "game/bot/FigureDoorPilot.h"
#include "game/bot/FigurePilot.h"
#include "game/bot/HaltPilot.h"
#include "game/bot/HandPilot.h"
#include "game/bot/RushPilot.h"
#include "game/bot/ScreechPilot.h"
#include "game/bot/SeekPilot.h"
#include "game/bot/SpiderPilot.h"
#include "game/bot/ToiletPilot.h"
#include "game/bot/YogaPilot.h"

std::vector<std::unique_ptr<ThreatPilot>> MakeThreatPilots() {
    std::vector<std::unique_ptr<ThreatPilot>> pilots;
    // Before all: it waits at a door only while nothing else is heard or seen.
    pilots.push_back(std::make_unique<FigureDoorPilot>());
    // First: flickering lamps must not send the bot to a cabinet inside the glow.
    pilots.push_back(std::make_unique<EyesPilot>());
    pilots.push_back(std::make_unique<RushPilot>());
    pilots.push_back(std::make_unique<SeekPilot>());
    pilots.push_back(std::make_unique<FigurePilot>());
    pilots.push_back(std::make_unique<ScreechPilot>());
    pilots.push_back(std::make_unique<HandPilot>());
    pilots.push_back(std::make_unique<HaltPilot>());
    pilots.push_back(std::make_unique<ToiletPilot>());
    pilots.push_back(std::make_unique<BendyPilot>());
    pilots.push_back(std::make_unique<YogaPilot>());
    pilots.push_back(std::make_unique<SpiderPilot>());
    return pilots;
}
