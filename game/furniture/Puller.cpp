/*
 * Runs one drawer that may hold one item. PutItem places the item inside pullObj, so it shows only
 * while the drawer is open. Each Interact toggles the drawer, and opening it either offers the
 * item to the character or asks the table for its spiders.
 */
#include "game/furniture/Puller.h"

#include "engine/scene/GameObject.h"
#include "game/audio/GameSounds.h"
#include "game/furniture/Table.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

// The drawer starts shut whatever the scene left showing.
void Puller::Awake() {
    eng::SetActive(pullObj, opened_);
}

void Puller::SetOpened(bool value) {
    // No change means no sound, so repeated calls stay silent.
    if (value == opened_) return;
    opened_ = value;
    eng::SetActive(pullObj, value);
    PlayGameClip(value ? &GameData::drawerOpen : &GameData::drawerClose, 0.8f);
}

void Puller::PutItem(EPickable itemType) {
    GamePlay* gamePlay = GamePlay::instance();
    PickableItem* made = gamePlay ? gamePlay->GetPickableItem(itemType) : nullptr;
    // Set even when null, so a failed creation leaves the drawer empty.
    item_ = made;
    if (!made) return;
    eng::Transform& t = made->transform();
    if (pullObj) t.SetParent(&pullObj->transform(), false);
    t.localPosition = {0, 0.3f, 0};
    t.localScale = {1, 1, 1};
}

void Puller::Interact() {
    SetOpened(!opened_);
    if (!opened_) return;
    PickableItem* held = item_.get();
    if (!held) {
        if (Table* t = table()) t->ReleaseSpider(this);
        return;
    }
    Player* who = table() ? table()->player() : nullptr;
    if (!who) return;
    // Read before the hand-over, so the item need not be touched afterwards.
    const EPickable kind = held->itemType;
    // A refused item stays where it lies, for the next time the drawer opens.
    if (!who->PickItem(held, 0)) return;
    if (Table* t = table()) t->ItemPicked(kind);
    item_ = nullptr;
}

std::string Puller::MissingContent() const {
    return pullObj ? std::string() : "no open drawer: pullObj is not set";
}
