/*
 * Places props one at a time in a running game and checks what they do to lights, sounds and the
 * character: windows that flash, a fireplace, a vase, bonfires and an eye that follows. The
 * fixture starts a run, and Place puts a prefab into the current room. Props that react to
 * presence are set off by moving the character and stepping frames, while windows are driven by
 * direct calls. The flash limit and the sound counts are not held by the fixture, so the first is
 * reset before each test and the second is compared with a count taken earlier.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/Bonefine.h"
#include "game/furniture/EyeWall.h"
#include "game/furniture/LoHoa.h"
#include "game/furniture/LoSuoi.h"
#include "game/furniture/Windows.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/FlashGuard.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The shipped prop prefabs, placed in the first room of a started run.
class RoomProp : public ::testing::Test {
protected:
    void SetUp() override {
        FlashGuard::Reset();
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        game.gamePlay().LetsGo();
        game.Step();
    }
    template <class T>
    T* Place(const char* prefab, eng::Vec2 at) {
        eng::GameObject& object = game.runtime().Instantiate(
            game.runtime().assets().Prefab(std::string("prefabs/furniture/") + prefab), &room->gameObject());
        object.transform().SetPosition({at.x, at.y, 0});
        T* piece = object.GetComponent<T>();
        // Decided at compile time, so a T that is not Furniture needs no AutoScale method. The
        // piece is not added to the room's furniture list here, and tests call PlayerEnter and
        // Disable on it themselves.
        if constexpr (std::is_base_of_v<Furniture, T>) piece->AutoScale(room);
        return piece;
    }
    void Seconds(float s) { game.Step(int(s * 60 + 0.5f)); }
    // Stands the character at a spot long enough for trigger areas to notice.
    void StandAt(eng::Vec2 at) {
        player->SetPos(at);
        game.Step(3);
    }
    int Starts(const std::string& clip) const { return eng::AudioDevice::Current().StartCount(clip); }

    // Owns the run that player and room point into, so both are valid only after Start has
    // succeeded and while this object lives.
    TestGame game{GAME_CONTENT_DIR};
    Player* player = nullptr;
    Room* room = nullptr;
};

bool Active(const eng::Ref<eng::Light2D>& light) {
    // A missing light counts as unlit. The check covers the parents too, so a light under an
    // object that is switched off is unlit as well.
    return light && light->gameObject().activeInHierarchy();
}

}  // namespace

TEST_F(RoomProp, AWindowWithoutRainStillFlashesAndFadesBackToRest) {
    SoundManager::instance()->SetSfx(false);
    Windows* window = Place<Windows>("window", {2, -0.62f});
    window->PlayerEnter(0.9f);
    EXPECT_FALSE(window->audioSource) << "no rain with the effects off";

    window->ThunderStrike(1, 0.4f);
    EXPECT_EQ(window->outsideSR->color, (eng::Color{1, 1, 1, 1})) << "the view outside turns white";
    EXPECT_FLOAT_EQ(window->windowsLight->color.a, 0.4f);
    EXPECT_TRUE(Active(window->floorLights[1]));
    EXPECT_FALSE(Active(window->floorLights[0]));

    // Three frames at 5 a second take 0.25 off the 0.4, so the light is caught partway at about
    // 0.15. The whole fade needs 0.4 / 5 = 0.08 seconds, about five frames, and the wait below
    // brings the total to nine.
    game.Step(3);
    EXPECT_GT(window->lightColor.a, 0);
    EXPECT_LT(window->lightColor.a, 0.4f);
    EXPECT_EQ(window->floorLights[1]->color, window->lightColor) << "the patch fades with the window";
    Seconds(0.1f);
    EXPECT_EQ(window->lightColor.a, 0) << "0.4 fades out at 5 a second";
    EXPECT_EQ(window->outsideSR->color, window->outsideNormalColor);
    EXPECT_EQ(window->windowsLight->color, window->windowsLightNormalColor);
    EXPECT_FALSE(Active(window->floorLights[1]));
    EXPECT_EQ(window->flashes(), 1);
}

TEST_F(RoomProp, ALightningAngleWithoutItsPatchLightsNoFloor) {
    Windows* window = Place<Windows>("window", {2, -0.62f});
    // Leaves patches 0 and 1. Of the angles tried, 2 and 7 lie past the end and -1 before the
    // start, so none of them may be used as an index.
    window->floorLights.resize(2);
    for (int angle : {2, -1, 7}) {
        window->ThunderStrike(angle, 0.5f);
        EXPECT_FALSE(window->floorLight) << angle;
        EXPECT_EQ(window->outsideSR->color, (eng::Color{1, 1, 1, 1})) << "the window itself still flashes";
        // 0.5 fades out in 0.1 seconds, so twice that brings the window back to rest and the white
        // of one round cannot be taken for that of the next.
        Seconds(0.2f);
    }
    window->ThunderStrike(0, 0.5f);
    // Two frames take only about 0.17 off the 0.5, so the first patch is still fading when the
    // next strike comes.
    game.Step(2);
    window->ThunderStrike(1, 0.5f);
    EXPECT_FALSE(Active(window->floorLights[0])) << "a new angle puts out the fading patch";
    EXPECT_TRUE(Active(window->floorLights[1]));
}

TEST_F(RoomProp, WithReducedFlashingAWindowFlashesDimmerAndAtMostThreeTimesASecond) {
    FlashGuard::SetReduced(true);
    Windows* window = Place<Windows>("window", {2, -0.62f});
    // The strikes come at frames 0, 5, 10 and 15, a quarter of a second in all, so they fall
    // within the same second. The refused one meets the brightness limit too, because the light
    // before it has already faded out.
    for (int i = 0; i < 4; ++i) {
        window->ThunderStrike(0, 0.4f);
        EXPECT_LE(window->lightColor.a, 0.2f);
        game.Step(5);
    }
    EXPECT_EQ(window->flashes(), 3) << "the fourth strike within the second is refused";
    EXPECT_FALSE(window->flashing());
    // The setting is shared by the whole process and is put back for whatever runs next. A failed
    // EXPECT does not end a test, so this line is still reached.
    FlashGuard::SetReduced(false);
}

TEST_F(RoomProp, TheRainStartsOnceAndAgainAfterTheRoomWasDisabled) {
    Windows* window = Place<Windows>("window", {2, -0.62f});
    window->PlayerEnter(0.9f);
    ASSERT_TRUE(window->audioSource);
    eng::AudioSource* rain = window->audioSource.get();
    EXPECT_TRUE(rain->loop);
    EXPECT_EQ(rain->maxDistance, 18);
    // Counted after the first start, so any rise would mean that coming back began the rain again.
    const int starts = Starts("sounds/rain");
    game.Step();
    window->PlayerEnter(0.9f);
    EXPECT_EQ(window->audioSource.get(), rain);
    EXPECT_EQ(Starts("sounds/rain"), starts) << "coming back does not restart it";
    window->Disable();
    EXPECT_FALSE(rain->isPlaying());
    window->PlayerEnter(0.9f);
    EXPECT_TRUE(window->audioSource && window->audioSource->isPlaying());
}

TEST_F(RoomProp, AFireplaceWalkedPastTogglesOnceForGood) {
    // Passing by toggles the fire, so both starts are needed: a burning one must go out and a cold
    // one must light.
    for (bool lit : {true, false}) {
        LoSuoi* fireplace = Place<LoSuoi>("fireplace", {-1, -2.1f});
        fireplace->onFromStart = lit;
        // What the room's scene data gives, as the fireplace reads it when the room is enabled.
        fireplace->gameObject().SetActive(false);
        fireplace->gameObject().SetActive(true);
        // Light, flames and sound must all be on for the fire to count as burning. The audio
        // source is tested first, since a cold fireplace may have none.
        auto burning = [&] {
            return fireplace->light2d->gameObject().activeSelf() && fireplace->fireObjs[0]->activeSelf() &&
                   fireplace->audioSource && fireplace->audioSource->isPlaying();
        };
        // Four units to the side of the fireplace, so that the next StandAt is a walk into its
        // area and not a start inside it.
        StandAt({-5, -4});
        EXPECT_EQ(burning(), lit);
        StandAt({-1, -3.5f});
        EXPECT_EQ(burning(), !lit) << "walked past, lit " << lit;
        StandAt({-5, -4});
        StandAt({-1, -3.5f});
        EXPECT_EQ(burning(), !lit) << "only the first pass counts";
        fireplace->Disable();
        EXPECT_FALSE(fireplace->audioSource) << "the room going quiet stops the fire";
        // Removed before the next round, or two fireplaces would stand in the same spot and react
        // to the same pass.
        game.runtime().Destroy(&fireplace->gameObject());
        game.Step();
    }
}

TEST_F(RoomProp, AVaseFallsOnceBreaksAndStartlesTheCharacter) {
    LoHoa* vase = Place<LoHoa>("vase", {1.5f, 0.5f});
    const eng::Vec2 landing = vase->target->position().xy();
    const int breaks = Starts("sounds/vase_break");
    int scares = 0;
    std::string last = player->stateName();
    // Counts changes into the scared state and not the frames spent in it, so one long scare
    // counts once. The last state is kept outside the lambda, so a scare that runs on from one
    // call into the next is not counted again.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step();
            const std::string now = player->stateName();
            if (now == "scared" && last != "scared") ++scares;
            last = now;
        }
    };
    player->SetPos({1.5f, -3.5f});
    watch(3);
    EXPECT_TRUE(vase->triggered);
    EXPECT_FALSE(vase->broken()) << "still falling";
    watch(30);
    ASSERT_TRUE(vase->broken());
    EXPECT_EQ(Starts("sounds/vase_break"), breaks + 1);
    EXPECT_FALSE(vase->graphics->gameObject().activeSelf());
    EXPECT_EQ(vase->graphics->gameObject().parent(), &room->gameObject());
    EXPECT_EQ(vase->graphics->localRotation, 0);
    EXPECT_NEAR(vase->graphics->position().x, landing.x, 1e-4);
    EXPECT_TRUE(vase->breakPS->isPlaying());
    // Goes away for a second and comes back, because entering the area again is what would set off
    // a second fall or a second scare.
    player->SetPos({-4, -4});
    watch(60);
    player->SetPos({1.5f, -3.5f});
    watch(60);
    EXPECT_EQ(scares, 1);
    EXPECT_EQ(Starts("sounds/vase_break"), breaks + 1);
}

TEST_F(RoomProp, ABonfireBurnsAtMostItsRateAndSparesTheHiddenAndTheFallen) {
    eng::GameObject& fire =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/bonfire"), &room->gameObject());
    fire.transform().SetPosition({0, -4, 0});
    fire.GetComponent<Bonefine>()->damage = 1;
    int hits = 0;
    // The comparison adds 1 for a loss and 0 for anything else, so healing is not counted as a
    // burn.
    player->onHealthChanged.Add([&hits](float amount, float) { hits += amount < 0; });
    struct Case {
        const char* what;
        bool hidden, fallen;
        // At three a second, 120 frames give six hits at most. The lower bound of five leaves room
        // for one fewer, depending on when the first hit falls.
        int minHits, maxHits;
    } cases[] = {
        {"standing in it", false, false, 5, 6}, {"hidden", true, false, 0, 0}, {"knocked down", false, true, 0, 0}};
    for (const Case& c : cases) {
        // Each round begins with a second outside the fire, and the count is zeroed only after the
        // setup, so burns from the round before do not reach into it.
        StandAt({-5, -4});
        Seconds(1);
        player->hidden = c.hidden;
        if (c.fallen) player->Fall2Pepsi(1);
        hits = 0;
        player->SetPos({0, -4});
        game.Step(120);
        EXPECT_GE(hits, c.minHits) << c.what;
        EXPECT_LE(hits, c.maxHits) << c.what << ": three a second for two seconds";
        player->hidden = false;
    }
}

TEST_F(RoomProp, ABonfireLeavesTheCharacterAloneWhenSomethingElseStandsInIt) {
    eng::GameObject& fire =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/bonfire"), &room->gameObject());
    fire.transform().SetPosition({4, -4, 0});
    eng::GameObject& body = game.runtime().CreateObject("Body", &room->gameObject());
    // Gives the bonfire something to touch that is not the character. The character stands eight
    // units away, so lost health would mean that the fire took one for the other.
    body.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
    body.transform().SetPosition({4, -4, 0});
    player->SetPos({-4, -4});
    const float health = player->currentHealth();
    Seconds(1);
    EXPECT_EQ(player->currentHealth(), health);
}

TEST_F(RoomProp, AnEyeOnTheWallFollowsTheCharacterAboutItsRoom) {
    EyeWall* eye = Place<EyeWall>("eye_wall", {0, 0});
    // The offset is the eye's position minus the character's. In the last row the direction is 3/5
    // and 4/5, and 0.2 * 0.6 = 0.12 across with 0.1 * 0.8 = 0.08 up. With depth weighted, the
    // distance is the length of (3, 7.2), which is 7.8, and 0.9 + 0.1 * 7.8 / 7 = 1.0114. The same
    // sum gives the 0.9 and 1.0 of the other rows at distances 0 and 7.
    struct Case {
        eng::Vec2 fromCharacter;
        eng::Vec2 ball;
        float scale;
    } cases[] = {
        {{0, 0}, {0, 0}, 0.9f},               // at the eye
        {{-7, 0}, {0.2f, 0}, 1.0f},           // seven units to its left: the pupil looks right
        {{-3, -4}, {0.12f, 0.08f}, 1.0114f},  // up and to the right: depth counts 1.8 times
    };
    for (const Case& c : cases) {
        game.Step();
        // The eye is moved and not the character, measured from where the character stands after
        // the step above.
        eye->transform().SetPosition({player->pos.x + c.fromCharacter.x, player->pos.y + c.fromCharacter.y, 0});
        game.Step();
        EXPECT_NEAR(eye->ball->localPosition.x, c.ball.x, 1e-3) << c.fromCharacter.x;
        EXPECT_NEAR(eye->ball->localPosition.y, c.ball.y, 1e-3) << c.fromCharacter.x;
        EXPECT_NEAR(eye->ball->localScale.x, c.scale, 1e-3) << c.fromCharacter.x;
        EXPECT_EQ(eye->ball->localScale.y, eye->ball->localScale.x);
    }
    Room& other = game.runtime().CreateObject("Elsewhere").AddComponent<Room>();
    // Gives the eye another room as its own. The ball is then centred by hand, and as the
    // character is still at the last row's offset, an eye that went on following would move it
    // again.
    eye->AutoScale(&other);
    eye->ball->localPosition = {};
    game.Step(2);
    EXPECT_EQ(eye->ball->localPosition, eng::Vec3{}) << "the character is not in its room";
}

TEST_F(RoomProp, AScareThenABonfireDeathLeavesTheCharacterDead) {
    eng::GameObject& fire =
        game.runtime().Instantiate(game.runtime().assets().Prefab("prefabs/furniture/bonfire"), &room->gameObject());
    fire.transform().SetPosition({4, -4, 0});
    // One hit takes the full health, so the first burn kills.
    fire.GetComponent<Bonefine>()->damage = player->maxHealth;
    StandAt({-4, -4});
    player->GetScared(1, 0.3f, true);
    // No frame is stepped between the scare and the move into the fire, so the death follows
    // closely on it. The second after that gives anything the scare left pending time to act, and
    // none of it may replace the die state.
    player->SetPos({4, -4});
    Seconds(1);
    EXPECT_TRUE(player->dead());
    EXPECT_STREQ(player->stateMachine->settledStateName(), "die");
    EXPECT_FALSE(player->stateMachine->skeleton->gameObject().activeSelf()) << "the head-off body stays";
}
