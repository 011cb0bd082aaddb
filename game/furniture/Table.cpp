/*
 * Searches a table's drawers in list order. Each Interact finds the first closed drawer afresh,
 * opens it and moves the prompt to the next set entry, while nextPuller_ merely remembers where
 * that prompt belongs. Walking out of range closes the drawers and rewinds the prompt to the
 * first. Null entries can occur in pullers, so each loop has to test for them.
 */
#include "game/furniture/Table.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "game/monsters/Monster.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void Table::Start() {
    for (const auto& puller : pullers) {
        if (puller) puller->SetTable(this);
    }
    nextPuller_ = FirstPuller();
}

Puller* Table::FirstPuller() const {
    for (const auto& puller : pullers) {
        if (puller) return puller.get();
    }
    return nullptr;
}

void Table::PutItem(EPickable itemType) {
    const auto isEmpty = [](const eng::Ref<Puller>& puller) { return puller && !puller->item(); };
    const int empty = int(std::count_if(pullers.begin(), pullers.end(), isEmpty));
    // More items than drawers: the extra one is dropped rather than counted as hidden here.
    if (empty == 0) return;
    Furniture::PutItem(itemType);
    // pick is an index among the empty drawers, not into pullers. The && lowers it just for empty
    // ones: with drawers full, empty, empty and a pick of 1, the first empty drawer brings it to 0
    // and the second gets the item.
    int pick = eng::Random::Current().Range(0, empty);
    for (const auto& puller : pullers) {
        if (isEmpty(puller) && pick-- == 0) {
            puller->PutItem(itemType);
            return;
        }
    }
}

bool Table::CanInteract() {
    for (const auto& puller : pullers) {
        if (puller && !puller->opened()) return true;
    }
    return false;
}

void Table::Notifi(bool value) {
    if (value) {
        OpenPrompt((nextPuller_ ? nextPuller_->transform().position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void Table::Interact() {
    for (size_t i = 0; i < pullers.size(); ++i) {
        Puller* puller = pullers[i].get();
        if (!puller || puller->opened()) continue;
        puller->Interact();
        Puller* following = nullptr;
        for (size_t j = i + 1; j < pullers.size() && !following; ++j)
            following = pullers[j].get();
        if (following) {
            nextPuller_ = following;
            Notifi(true);
        } else {
            // The base interaction runs just for the last set drawer; earlier ones only move the
            // prompt on.
            Furniture::Interact();
        }
        onInteractEvt.Invoke();
        return;
    }
    // Reached when no closed drawer is left, so one more press shuts them.
    CloseAll();
}

void Table::CloseAll() {
    for (const auto& puller : pullers) {
        if (puller) puller->SetOpened(false);
    }
}

void Table::OutOfRange() {
    ClosePrompt();
    CloseAll();
    nextPuller_ = FirstPuller();
    interacted_ = false;
}

void Table::ReleaseSpider(Puller* puller) {
    // The count drops to 0 once the spiders are out, so a later call does nothing. If no prefab is
    // found the count is kept.
    if (spidersInside <= 0 || !puller) return;
    GamePlay* gamePlay = GamePlay::instance();
    const eng::GameObject* prefab = gamePlay ? gamePlay->GetMonsterPrefab(EMonster::Spider) : nullptr;
    if (!prefab) return;
    Room* room = currentRoom();
    eng::Random& random = eng::Random::Current();
    for (int32_t i = 0; i < spidersInside; ++i) {
        eng::GameObject& spawned = gamePlay->MakeFromTemplate(*prefab, puller->gameObject());
        // The offset is set before Init, which hands the spider to the room and may change its
        // parent.
        spawned.transform().localPosition = {random.Range(-0.5f, 0.5f), 0, 0};
        Monster* spider = spawned.GetComponent<Monster>();
        if (!spider) continue;
        spider->Init(room);
        if (room) room->MonsterEnter(spider);
    }
    if (room) room->PlayTerrorSound();
    spidersInside = 0;
}

std::string Table::MissingContent() const {
    if (!graphics) return "no picture: graphics is not set";
    size_t drawers = 0;
    for (const auto& puller : pullers) {
        if (!puller) return "a drawer of pullers is not set";
        ++drawers;
    }
    if (drawers == 0) return "no drawers: pullers is empty";
    // PutItem drops what finds no empty drawer, so a limit of 4 with 3 drawers is reported.
    if (maxItemContain > int32_t(drawers)) return "maxItemContain is more than its drawers";
    return {};
}
