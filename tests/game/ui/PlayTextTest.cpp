/*
 * Tests PlayText, which types a line letter by letter, keeps rich-text tags whole, counts how
 * often a line was shown and fades it out after its life time. The fixture starts a full game and
 * hangs the text, image and canvas group on an inactive object; ForcePlay activates it. Most tests
 * set a line, start it, step whole frames of 1/60 s and read the text component. Starting a new
 * line has to cancel the typing and hiding still pending from the old one, and several
 * expectations rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/storage/Storage.h"
#include "game/ui/PlayText.h"
#include "support/TestGame.h"

namespace {

using Part = PlayText::ContentPart;

// A typed line on an inactive object, as scene data leaves it.
class TypedLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        eng::GameObject& object = game.runtime().CreateObject("Line");
        // The object stays inactive until a line is played, and the components are wired by hand
        // because no scene data does it here.
        object.SetActive(false);
        text = &object.AddComponent<eng::Text>();
        bg = &object.AddComponent<eng::Image>();
        group = &object.AddComponent<eng::CanvasGroup>();
        line = &object.AddComponent<PlayText>();
        line->text = text;
        line->bgImage = bg;
        line->canvasGroup = group;
    }
    // The frames (from now) at which the shown text changes, until it stops typing.
    std::vector<int> ChangeFrames(int limit = 600) {
        std::vector<int> frames;
        std::string last = text->text;
        // The text is compared after each step, so a change made in the very step that ends the
        // typing is still recorded.
        for (int f = 1; f <= limit && line->IsPlaying(); ++f) {
            game.Step();
            if (text->text != last) frames.push_back(f), last = text->text;
        }
        return frames;
    }

    TestGame game;
    eng::Text* text = nullptr;
    eng::Image* bg = nullptr;
    eng::CanvasGroup* group = nullptr;
    PlayText* line = nullptr;
};

}  // namespace

// A part is an opening tag, its text and the closing tag, with both tags empty for plain text.
// Each tagged run is preceded by a plain part even when that is empty, so "<b>x</b>" gives two
// parts, but no empty plain part follows the last tag. An empty line gives no parts.
TEST(PlayTextParts, SplitsPlainAndTaggedRunsOneLevelDeep) {
    const struct {
        std::string line;
        std::vector<Part> parts;
    } cases[] = {
        {"Run <color=red>now</color>!", {{"", "Run ", ""}, {"<color=red>", "now", "</color>"}, {"", "!", ""}}},
        {"<b>x</b>", {{"", "", ""}, {"<b>", "x", "</b>"}}},
        {"<b>x</b><i>y</i>", {{"", "", ""}, {"<b>", "x", "</b>"}, {"", "", ""}, {"<i>", "y", "</i>"}}},
        {"plain", {{"", "plain", ""}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayText::GetContentParts(c.line), c.parts) << c.line;
}

TEST_F(TypedLine, LettersComeQuicklyAndEachDotPausesHalfASecond) {
    line->SetText("Wait...");
    line->ForcePlay(0, 0);
    game.Step();  // the sequence's first step
    const std::vector<int> frames = ChangeFrames();
    // The first letter is on screen before ChangeFrames starts and serves as its baseline, which
    // leaves six changes, at frames 2, 4, 6, 8, 38 and 68. A gap of 0.02 s is 1.2 frames and so
    // takes two whole ones.
    ASSERT_EQ(frames.size(), 6u) << "seven characters, the first shown at once";
    // Letters 0.02 s apart are two frames of 1/60 s; a dot holds 0.5 s (30 frames).
    EXPECT_EQ(frames[0], 2);
    EXPECT_EQ(frames[1] - frames[0], 2);
    EXPECT_EQ(frames[2] - frames[1], 2);
    EXPECT_EQ(frames[3] - frames[2], 2) << "after the last letter";
    EXPECT_EQ(frames[4] - frames[3], 30) << "after the first dot";
    EXPECT_EQ(frames[5] - frames[4], 30);
    EXPECT_EQ(text->text, "Wait...");
}

TEST_F(TypedLine, EveryStepKeepsTheTagsBalancedAndTypesOnlyVisibleCharacters) {
    line->SetText("<color=red>ab</color>c");
    line->ForcePlay(0, 0);
    std::vector<std::string> shown;
    // The shown.empty() test forces the first step; after that the loop lasts as long as the
    // typing does, with 200 frames as a limit.
    for (int f = 0; f < 200 && (shown.empty() || line->IsPlaying()); ++f) {
        game.Step();
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    // Each visible character is wrapped in its own pair of tags, so no intermediate text has an
    // open tag, and the tags themselves cost no typing step.
    const std::vector<std::string> expected = {"<color=red>a</color>", "<color=red>a</color><color=red>b</color>",
                                               "<color=red>a</color><color=red>b</color>c"};
    EXPECT_EQ(shown, expected);
}

TEST_F(TypedLine, PlayTypesALineAtMostTwicePerInstallButForcePlayAlways) {
    line->SetText("Someone is here.");
    for (int i = 0; i < 3; ++i) {
        line->_Play(0);
        // 200 frames outlast the typing of the line, so each round starts with the previous one
        // finished.
        game.Step(200);
    }
    EXPECT_EQ(line->showedTime(), 2);
    EXPECT_EQ(game.runtime().storage().settings().GetInt("Someone is here."), 2) << "stored under its own text";
    // The loop has used up both permitted plays. Emptying the text first makes typing by a further
    // _Play visible.
    text->SetText("");
    line->_Play(0);
    game.Step(5);
    EXPECT_EQ(text->text, "") << "a third _Play types nothing";
    line->ForcePlay(0, 0);
    game.Step(200);
    EXPECT_EQ(text->text, "Someone is here.");
    // ForcePlay ignores the limit but still adds to the count.
    EXPECT_EQ(line->showedTime(), 3);
}

TEST_F(TypedLine, FinishDuringTheDelayShowsTheWholeLineBeforeTheBackground) {
    line->SetText("Too late.");
    line->ForcePlay(1, 0);
    // The delay of 1 s is 60 frames, so at frame 10 neither the background nor the typing has
    // begun.
    game.Step(10);
    EXPECT_EQ(bg->color.a, 0);
    line->Finish();
    EXPECT_FALSE(line->IsPlaying());
    EXPECT_EQ(text->text, "Too late.");
    EXPECT_EQ(bg->color.a, 0) << "still transparent";
    game.Step(120);
    EXPECT_EQ(text->text, "Too late.") << "the stopped typing never comes back";
    EXPECT_EQ(line->showedTime(), 0) << "Finish does not count";
}

TEST_F(TypedLine, ANewLineStopsTheRunningOneAndIsNotHiddenByIt) {
    line->SetText("First line that is long enough.");
    // The first line now has two hides ahead of it: its life time of 0.2 s and the explicit
    // _Disable below. Both would fall within the 200 frames given to the second line, so starting
    // that line has to cancel them and leave the alpha at 1.
    line->ForcePlay(0, 0.2f);
    game.Step(10);
    line->_Disable(0.5f);  // a hide on its way
    line->SetText("Second.");
    line->ForcePlay(0, 0);
    game.Step(200);
    EXPECT_EQ(text->text, "Second.");
    EXPECT_TRUE(line->gameObject().activeSelf()) << "the old hide must not run";
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(TypedLine, ALifeTimeFadesTheLineOutAndDisableOnAnInactiveLineDoesNothing) {
    // The line is still inactive here; the call must not leave a hide behind that would catch the
    // line played next.
    line->_Disable(0);
    EXPECT_FALSE(line->gameObject().activeSelf());
    line->SetText("Go.");
    line->ForcePlay(0, 1);
    game.Step(40);
    EXPECT_TRUE(line->gameObject().activeSelf());
    EXPECT_EQ(text->text, "Go.");
    // Allows 60 frames of life and 15 of fade, with a few to spare. The text is emptied as well as
    // hidden.
    game.Step(60 + 20);
    EXPECT_FALSE(line->gameObject().activeSelf()) << "1 s of life, then a quarter-second fade";
    EXPECT_EQ(text->text, "");
}
