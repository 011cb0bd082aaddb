#pragma once
#include <gtest/gtest.h>

#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

// The shipped run, the character standing in room 0, a `Kind` made there
// from the template the run gives for `kind`, or, for kinds placed in rooms'
// scene data, from their prefab.
template <class Kind>
class MonsterInRoom : public RunUnderWay {
protected:
    MonsterInRoom(EMonster kind, uint64_t seed) : RunUnderWay(GAME_CONTENT_DIR, seed), kind_(kind) {}
    MonsterInRoom(const char* prefab, uint64_t seed) : RunUnderWay(GAME_CONTENT_DIR, seed), prefab_(prefab) {}

    void SetUp() override {
        RunUnderWay::SetUp();
        if (HasFatalFailure()) return;
        game.Step();
        const eng::GameObject* prefab = prefab_ ? &game.runtime().assets().Prefab(prefab_) : g->GetMonsterPrefab(kind_);
        ASSERT_NE(prefab, nullptr);
        monster = game.runtime().Instantiate(*prefab).GetComponent<Kind>();
        ASSERT_NE(monster, nullptr);
        monster->Init(room);
        game.Step();
    }

    Kind* monster = nullptr;

private:
    EMonster kind_ = EMonster::None;
    const char* prefab_ = nullptr;
};
