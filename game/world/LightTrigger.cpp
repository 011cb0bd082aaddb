/*
 * Flashes the lamps around the player once, on the first trigger entry; the latch is set before
 * the player is looked up, so later entries do nothing.
 */
#include "game/world/LightTrigger.h"

#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void LightTrigger::OnTriggerEnter(eng::Collider&) {
    if (triggered) return;
    triggered = true;
    GamePlay* gamePlay = GamePlay::instance();
    Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    if (player && player->currentRoom) player->currentRoom->LightFlashing(flashCount, 0.02f, 0.04f);
}
