#include "game/world/Tuning.h"

#include "game/world/GamePlay.h"

const GameData& Tuning::data() {
    static const GameData declared{};
    const GamePlay* gamePlay = GamePlay::instance();
    return gamePlay ? gamePlay->data() : declared;
}
