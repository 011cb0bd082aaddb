/*
 * Burns the character while it stays in the trigger area: Start turns hitPerSec into a delay, and
 * OnTriggerStay spaces the hits by it.
 */
#include "game/furniture/Bonefine.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

void Bonefine::Start() {
    hitDelay = hitPerSec > 0 ? 1.0f / float(hitPerSec) : std::numeric_limits<float>::infinity();
}

// Monsters walk through the same area; only the character itself gets burnt.
bool Bonefine::IsPlayer(const eng::Collider& other) const {
    return player && other.gameObject().IsDescendantOf(player->gameObject());
}

void Bonefine::OnTriggerStay(eng::Collider& other) {
    if (hitPerSec <= 0) return;
    const float now = float(eng::Time::Current().time());
    if (now <= hitTime) return;
    if (!player) {
        GamePlay* gamePlay = GamePlay::instance();
        player = gamePlay ? gamePlay->player.get() : nullptr;
    }
    if (!IsPlayer(other)) return;
    // Set before the hidden and knocked-down check, so a spared moment uses up the delay too: at 3
    // hits a second, the next burn is at least 1/3 s away.
    hitTime = now + hitDelay;
    if (player->hidden || player->pepsi) return;
    player->GetHit(damage, player->lookDir.x, EMonster::BoneFire);
}
