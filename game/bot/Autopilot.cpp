#include "game/bot/Autopilot.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyButtons.h"
#include "game/furniture/VisibleConsumable.h"
#include "game/furniture/VisibleItem.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/ui/PlayBtn.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {

bool Holds(const Player& player, EPickable a, EPickable b) {
    const EPickable held = player.carriedItem();
    return held == a || held == b;
}

// Coins lying in the room are worth the detour.
VisibleItem* CoinsLyingIn(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* item = dynamic_cast<VisibleCoin*>(furniture.get());
        if (item && item->CanInteract()) return item;
    }
    return nullptr;
}

VisibleItem* KeyLyingIn(const Room& room) {
    for (const auto& furniture : room.furnitureItems) {
        auto* item = dynamic_cast<VisibleItem*>(furniture.get());
        if (!item || !item->avatar || !item->CanInteract()) continue;
        const EPickable kind = item->avatar->itemType;
        if (kind == EPickable::Key || kind == EPickable::Lockpick) return item;
    }
    return nullptr;
}

}  // namespace

void Autopilot::Steer(eng::Vec2 direction) {
    if (eng::InputSystem* input = eng::InputSystem::CurrentOrNull())
        input->stick().SetScripted(direction.x == 0 && direction.y == 0 ? std::nullopt
                                                                        : std::optional<eng::Vec2>(direction));
}

void Autopilot::PressOnce(const char* button) {
    // A person taps, waits to see what happened, and taps again if needed.
    if (frame_ - lastPress_ < 30) return;
    if (eng::KeyButtons::Press(button)) lastPress_ = frame_;
}

bool Autopilot::PromptOpenFor(const GamePlay& gamePlay, const void* piece) const {
    const NotifiItemManager* prompt = gamePlay.notifiItemManager.get();
    return prompt && prompt->currentNotifiItem.get() == piece && prompt->interactBtn &&
           prompt->interactBtn->activeInHierarchy();
}

// Walks towards a point of the floor; once there, keeps pushing the given way.
void Autopilot::WalkTo(const Player& player, const Room& room, eng::Vec2 target, eng::Vec2 pushWhenThere) {
    const eng::Vec2 limits = room.limitX(target.y);
    target.x = eng::Clamp(target.x, limits.x + 0.2f, limits.y - 0.2f);
    const eng::Vec2 d = target - player.pos;
    if (std::fabs(d.x) < 0.25f && std::fabs(d.y) < 0.12f) {
        Steer(pushWhenThere);
        return;
    }
    // Crossing the floor is slower than walking along it: weigh depth more.
    eng::Vec2 direction{d.x, d.y * 3};
    const float length = direction.Length();
    Steer(direction / length);
}

// Walks up to a piece until its prompt opens, then presses it.
void Autopilot::TakeWhenOffered(const GamePlay& gamePlay, const Player& player, const Room& room, const Furniture& piece) {
    if (PromptOpenFor(gamePlay, &piece)) {
        Steer({0, 0});
        PressOnce("interact");
        return;
    }
    WalkTo(player, room, piece.transform().position().xy(), {0, 0});
}

void Autopilot::Run(eng::Runtime&) {
    ++frame_;
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay || !gamePlay->player || !gamePlay->currentRoom) return;  // still loading
    Player& player = *gamePlay->player;
    const Room& room = *gamePlay->currentRoom;

    if (gamePlay->endGameUI && gamePlay->endGameUI->activeInHierarchy()) {
        finished_ = true;
        Steer({0, 0});
        return;
    }
    if (gamePlay->playBtn && gamePlay->playBtn->gameObject().activeInHierarchy()) {
        Steer({0, 0});
        PressOnce("play");
        return;
    }
    if (player.goingThroughDoor || player.inputFrozen()) {
        Steer({0, 0});
        return;
    }

    // A trap room leads back the way it came.
    if (room.isTrapRoom()) {
        if (eng::Transform* front = room.leftDoorFrontAnchor()) WalkTo(player, room, front->position().xy(), {-1, 0});
        return;
    }
    if (VisibleItem* coins = CoinsLyingIn(room)) {
        TakeWhenOffered(*gamePlay, player, room, *coins);
        return;
    }
    Door* door = room.exitDoor.get();
    if (!door) return;
    const eng::Vec2 doorPos = door->transform().position().xy();
    if (door->locked && door->isWoodDoor && !Holds(player, EPickable::Key, EPickable::Lockpick)) {
        VisibleItem* key = KeyLyingIn(room);
        if (!key) {
            Steer({0, 0});  // searching furniture for it is not learnt yet
            return;
        }
        TakeWhenOffered(*gamePlay, player, room, *key);
        return;
    }
    if (door->locked) {
        if (PromptOpenFor(*gamePlay, door)) {
            Steer({0, 0});
            PressOnce("interact");
            return;
        }
        WalkTo(player, room, {doorPos.x - 1.2f, doorPos.y}, {1, 0});
        return;
    }
    WalkTo(player, room, doorPos, {1, 0});
}
