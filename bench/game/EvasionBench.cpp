#include <benchmark/benchmark.h>

#include "game/bot/Evasion.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/BenchGame.h"

// One search of the bot's way out, as each frame of a Seek chase makes it:
// a pursuer close behind in room 0 and, with the argument 1, a black hand's
// reach sliding across the floor ahead.
static void BM_EvasionSearch(benchmark::State& state) {
    BenchGame game;
    GamePlay* gamePlay = GamePlay::instance();
    if (!game.ok() || !gamePlay || !gamePlay->player || !gamePlay->currentRoom) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    Player& player = *gamePlay->player;
    const Room& room = *gamePlay->currentRoom;
    player.SetPos({room.transform().position().x, -3.6f});
    Evasion::Chaser seek;
    seek.at = player.pos + eng::Vec2{-1.6f, 0.3f};
    seek.pursues = true;
    seek.speed = 3.2f;
    seek.depthSlowdown = 1.5f;
    seek.depthWeight = 1.8f;
    Evasion::Box hand;
    hand.present = state.range(0) == 1;
    hand.at = player.pos + eng::Vec2{2.5f, 0};
    hand.velocity = {0, 1.2f};
    hand.halfSize = {0.8f, 0.5f};
    for (auto _ : state)
        benchmark::DoNotOptimize(Evasion::SafestWay(player, room, seek, 1, hand));
}
BENCHMARK(BM_EvasionSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
