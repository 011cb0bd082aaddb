/*
 * Gives room pieces their shared base behaviour. AutoScale hands a piece its room, and from that
 * room come the character and the perspective ratio that the distance check reads, so it has to
 * run before a distance means anything. Interact marks the piece used, and Uninteract, at once or
 * after a delay, frees it.
 */
#include "game/furniture/Furniture.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

eng::Vec3 Furniture::GraphicsPosition() const {
    return graphics ? graphics->position() : transform().position();
}

void Furniture::AutoScale(Room* room) {
    currentRoom_ = room;
    player_ = room ? room->player.get() : nullptr;
    if (!room) return;
    // Taken even when the picture ignores scaling, since the distance check divides by it.
    ratio_ = room->GetSpaceRatio(GraphicsPosition().y);
    if (graphics) {
        const float s = ignoreAutoScale ? 1.0f : ratio_;
        graphics->localScale = {s, s, s};
    }
}

bool Furniture::CanPutItem() {
    return maxItemContain > 0 && int32_t(items_.size()) < maxItemContain;
}

void Furniture::PutItem(EPickable itemType) {
    items_.push_back(itemType);
}

void Furniture::ItemPicked(EPickable itemType) {
    // Only the first match goes, so a second item of the same kind stays listed.
    auto it = std::find(items_.begin(), items_.end(), itemType);
    if (it != items_.end()) items_.erase(it);
}

float Furniture::GetDistanceFromPlayer() const {
    if (!player_) return -1;
    eng::Vec2 d = transform().position().xy() - player_->pos;
    const GamePlay* gamePlay = GamePlay::instance();
    const float ratioY = gamePlay ? gamePlay->ratioY : 1.8f;
    // A piece below the character counts as 1.5 times further in height. With ratioY 1.8 and
    // ratio_ 1, a piece 1 unit above is 1.8 away, while 1 unit below gives 2.7, past the default
    // 2.4, so the result is -1.
    d.y *= ratioY / ratio_;
    if (d.y < 0) d.y *= 1.5f;
    const float m = d.Length();
    return m > noticeDistance ? -1.0f : m;
}

bool Furniture::CheckSide(const Player& who) const {
    const eng::Vec3 g = GraphicsPosition();
    const float right = who.pos.x + who.boxSize().x / 2;
    const float top = who.pos.y + who.boxSize().y / 2;
    // A zero component leaves its axis open, so the default {0, 0} passes from anywhere.
    const bool yOk = interactSide.y > 0 ? g.y < top : (interactSide.y < 0 ? g.y > top : true);
    const bool xOk = interactSide.x > 0 ? g.x < right : (interactSide.x < 0 ? g.x > right : true);
    return xOk && yOk;
}

bool Furniture::CanInteract() {
    return !interacted_;
}
void Furniture::Notifi(bool) {}

void Furniture::Interact() {
    interacted_ = true;
    // Virtual, so a piece that overrides Notifi takes down its own prompt here.
    Notifi(false);
}

void Furniture::Uninteract() {
    interacted_ = false;
}
void Furniture::OutOfRange() {
    Notifi(false);
}
void Furniture::Disable() {}

void Furniture::OpenPrompt(eng::Vec2 at) {
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && gamePlay->notifiItemManager) gamePlay->notifiItemManager->Open(this, at);
}

void Furniture::ClosePrompt() {
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && gamePlay->notifiItemManager) gamePlay->notifiItemManager->Close(this);
}

void Furniture::UninteractAfter(float seconds) {
    StartSequence(WaitThenUninteract(seconds));
}

eng::Sequence Furniture::WaitThenUninteract(float seconds) {
    co_await eng::Wait(seconds);
    Uninteract();
}
