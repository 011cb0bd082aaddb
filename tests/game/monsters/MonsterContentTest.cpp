/*
 * Checks what happens to monster content that cannot work: the text MissingContent gives for one
 * altered template, and the behaviour of a room told to make a monster from such a template or
 * from none. Faults are put into copies of the shipped Rush, so the template the run itself uses
 * stays whole from case to case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/Rush.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

class MonsterContent : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g = &game.gamePlay();
        g->LetsGo();
        game.Step();
    }
    // A copy of the shipped Rush template, left inactive like a template.
    Rush& Copy() {
        eng::GameObject& copy = game.runtime().Instantiate(*g->GetMonsterPrefab(EMonster::RoomMonster_Rush));
        copy.SetActive(false);
        return *copy.GetComponent<Rush>();
    }
    // Edits a duplicate of the data and points this one monster at it, because the loaded data may
    // be shared with other copies. The path stays the same, and the expected messages quote it.
    void SetData(Rush& rush, const std::function<void(MonsterData&)>& change) {
        auto data = std::make_shared<MonsterData>(*rush.monsterData.get());
        change(*data);
        rush.monsterData.Set(data, "data/monsters/rush");
    }
    TestGame game{GAME_CONTENT_DIR, 5};
    GamePlay* g = nullptr;
};

}  // namespace

TEST_F(MonsterContent, TheShippedTemplateIsWholeAndEachFaultIsNamedByItsField) {
    EXPECT_EQ(Copy().MissingContent(), "");
    struct Case {
        const char* what;
        std::function<void(Rush&)> breakIt;
        const char* message;
    } cases[] = {
        {"negative speed", [&](Rush& r) { SetData(r, [](MonsterData& d) { d.moveSpeed = -1; }); },
         "monsterData data/monsters/rush: moveSpeed: is negative"},
        {"negative reach", [&](Rush& r) { SetData(r, [](MonsterData& d) { d.attackDist = -0.5f; }); },
         "monsterData data/monsters/rush: attackDist: is negative"},
        {"an animation the skeleton lacks", [&](Rush& r) { SetData(r, [](MonsterData& d) { d.runAnim = "gallop"; }); },
         "monsterData data/monsters/rush: runAnim: no animation \"gallop\" in skeleton skeletons/rush"},
        {"no skeleton", [](Rush& r) { r.stateMachine->skeleton = nullptr; },
         "stateMachine.skeleton: no skeleton with data"},
        {"no data", [](Rush& r) { r.monsterData.Set(nullptr, ""); }, "monsterData: not set"},
    };
    // A fresh copy for each case keeps faults from piling up, which lets the whole message be
    // compared exactly.
    for (const Case& c : cases) {
        Rush& rush = Copy();
        c.breakIt(rush);
        EXPECT_EQ(rush.MissingContent(), c.message) << c.what;
    }
}

// A room whose template cannot work makes nothing, says so once, and the run goes on.
TEST_F(MonsterContent, ARoomWithAnUnusableOrMissingTemplateMakesNothingAndLogsOneLine) {
    Room& room = *g->currentRoom;
    Rush& broken = Copy();
    SetData(broken, [](MonsterData& d) { d.runAnim = "gallop"; });
    MonsterTemplate entry;
    entry.monster = EMonster::RoomMonster_Ambush;
    entry.prefab.Set(&broken.gameObject(), "monsters/broken");
    g->monsterTemplates.push_back(entry);

    // Ambush has the broken copy as its template, BoneFire has none. Both have to end alike, with
    // no monster and one line.
    for (EMonster kind : {EMonster::RoomMonster_Ambush, EMonster::BoneFire}) {
        // Counted before two attempts at the same kind, so lines + 1 means the second attempt was
        // silent. BoneFire still adds its own line after Ambush, so one kind's warning does not
        // mute the other's.
        const size_t lines = eng::Log::Lines().size();
        room.roomMonsterType = kind;
        room.CreateRoomMonster();
        room.CreateRoomMonster();
        EXPECT_FALSE(room.roomMonster);
        EXPECT_TRUE(room.allMonsters.empty());
        EXPECT_EQ(eng::Log::Lines().size(), lines + 1) << int(kind);
        game.Step(10);
    }
    EXPECT_NE(eng::Log::Lines().back().find("BoneFire"), std::string::npos);
}
