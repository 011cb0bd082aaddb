/*
 * A tap with stock creates a lockpick beside the player and has it picked up; the stock is reduced
 * only after that succeeds. Without stock the tap offers an ad.
 */
#include "game/ui/LockpickUI.h"

#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/PickableItem.h"
#include "game/player/Player.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"

OnItemChange* LockpickUI::notification() const {
    GameManager* manager = GameManager::instance();
    return manager ? &manager->onLockpickChanged : nullptr;
}

void LockpickUI::_click() {
    if (current <= 0) {
        OfferReward("lockpick");
        return;
    }
    GamePlay* gamePlay = GamePlay::instance();
    if (!player || player->currentHoldItem || !gamePlay) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(gamePlay->data().itemPopOut, 0, 0.8f, false);
    PickableItem* lockpick = gamePlay->GetPickableItem(EPickable::Lockpick);
    if (!lockpick) return;
    // An axis of exactly 0 counts as facing right. For a player at x 10, the item appears at 12,
    // or at 8 when facing left.
    const float facing = player->axisDir.x < 0 ? -1.0f : 1.0f;
    lockpick->transform().SetPosition({player->pos.x + 2 * facing, player->pos.y + 3, 0});
    if (!player->PickItem(lockpick, 0)) {
        // The refused item would otherwise stay in the world without having been paid for.
        eng::Runtime::Current().Destroy(&lockpick->gameObject());
        return;
    }
    AddToProfile(-1);
}
