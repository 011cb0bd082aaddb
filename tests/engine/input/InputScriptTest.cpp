#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace eng {
namespace {

using Kind = InputStep::Kind;

TEST(InputScriptParse, ReadsEveryKindOfStepInFrameOrder) {
    const char* text =
        "# warm-up\n"
        "\n"
        "at 30 stick 1 0 for 120    # pushed right\n"
        "at 10 press play\n"
        "at 260 tap 800.5 370\n"
        "at 300 key Escape\n"
        "\tat 5   key Left Shift\r\n"
        "at 7 stick -0.5 0.25 for 1";
    InputScriptError error;
    const std::optional<InputScript> script = InputScript::Parse(text, "run.txt", &error);
    ASSERT_TRUE(script) << error.message;
    const std::vector<InputStep>& steps = script->steps();
    // Eight lines give six steps: the comment and the blank line make none but still count in the
    // line numbers. A wrong size must stop the test here, because the loop below uses the same
    // index for both lists.
    ASSERT_EQ(steps.size(), 6u);
    struct Expected {
        Kind kind;
        int frame, line;
        Vec2 vector;
        int frames;
        const char* name;
    };
    // Fields that a kind of step does not use stay zero or empty, so a tap has 0 frames and no
    // name.
    const Expected expected[] = {
        {Kind::Key, 5, 7, {}, 0, "Left Shift"},    {Kind::Stick, 7, 8, {-0.5f, 0.25f}, 1, ""},
        {Kind::Press, 10, 4, {}, 0, "play"},       {Kind::Stick, 30, 3, {1, 0}, 120, ""},
        {Kind::Tap, 260, 5, {800.5f, 370}, 0, ""}, {Kind::Key, 300, 6, {}, 0, "Escape"},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].kind) << i;
        EXPECT_EQ(steps[i].frame, expected[i].frame) << i;
        EXPECT_EQ(steps[i].line, expected[i].line) << i;
        EXPECT_EQ(steps[i].vector, expected[i].vector) << i;
        EXPECT_EQ(steps[i].frames, expected[i].frames) << i;
        EXPECT_EQ(steps[i].name, expected[i].name) << i;
    }
    // Parsing already resolves the key name to a scancode, and a key name may contain a space.
    EXPECT_EQ(steps[0].key, SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(steps[5].key, SDL_SCANCODE_ESCAPE);
}

// One text that must be refused, with the line the error must give and a piece of the message it
// must contain.
struct BadScript {
    // GoogleTest appends this to the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* text;
    int line;
    const char* says;
    bool gameRules = false;  // known press names and a 1600x740 window
};

InputScriptRules GameRules() {
    InputScriptRules rules;
    rules.pressNames = {"play", "interact", "settings"};
    rules.windowSize = {1600, 740};
    return rules;
}

class InputScriptRefuses : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRefuses, TheFirstUnreadableLineWithItsNumber) {
    InputScriptError error;
    // The default rules still refuse a negative tap and a stick value beyond 1, so those cases
    // need no game rules.
    const InputScriptRules rules = GetParam().gameRules ? GameRules() : InputScriptRules{};
    EXPECT_FALSE(InputScript::Parse(GetParam().text, "run.txt", &error, rules));
    EXPECT_EQ(error.line, GetParam().line);
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(error.message.rfind("run.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u) << error.message;
    EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

// 99999999999 does not fit a 32-bit int and 1e39 is beyond the largest float, about 3.4e38. Both
// must be refused, not wrapped or turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRefuses,
    testing::Values(
        BadScript{"NoAt", "at 1 press play\n\nwalk 5\n", 3, "starts with \"at FRAME\""},
        BadScript{"FrameNotANumber", "at x press play", 1, "the frame must be a whole number"},
        BadScript{"NegativeFrame", "# c\nat -1 press play", 2, "the frame must be a whole number"},
        BadScript{"HugeFrame", "at 99999999999 press play", 1, "the frame must be a whole number"},
        BadScript{"OnlyAFrame", "at 10", 1, "expected \"at FRAME"},
        BadScript{"UnknownStep", "at 10 jump", 1, "unknown step \"jump\""},
        BadScript{"StickTooShort", "at 10 stick 1 0 for", 1, "expected \"at FRAME stick X Y for FRAMES\""},
        BadScript{"StickWithoutFor", "at 10 stick 1 0 to 5", 1, "expected \"for\""},
        BadScript{"StickBadNumber", "at 10 stick 1 zero for 5", 1, "the stick's y must be a number"},
        BadScript{"StickNotFinite", "at 10 stick nan 0 for 5", 1, "the stick's x must be a number"},
        BadScript{"StickForNoFrames", "at 10 stick 1 0 for 0", 1, "frame count must be a whole number of at least 1"},
        BadScript{"PressWithoutName", "at 10 press", 1, "expected \"at FRAME press NAME\""},
        BadScript{"PressTrailingWord", "at 10 press play now", 1, "unexpected \"now\""},
        BadScript{"TapOneNumber", "at 10 tap 800", 1, "expected \"at FRAME tap X Y\""},
        BadScript{"TapOutside", "at 10 tap -1 5", 1, "inside the window"},
        BadScript{"UnknownKey", "at 10 key Escape\nat 11 key NoSuchKey", 2, "unknown key name \"NoSuchKey\""},
        BadScript{"StickPastFloat", "at 80 stick 1e39 0 for 200", 1, "within -1 and 1"},
        BadScript{"StickPastOne", "at 80 stick 0 -1.01 for 2", 1, "within -1 and 1"},
        BadScript{"TapPastTheRightEdge", "at 1 tap 1600 10", 1, "inside the window (0 <= x < 1600", true},
        BadScript{"TapBelowTheWindow", "at 1 tap 5 1e9", 1, "inside the window", true},
        BadScript{"UnknownPress", "at 1 press play\nat 2 press jump", 2, "unknown button \"jump\"", true},
        BadScript{"UnknownEvent", "at 10 event focus-lost\nat 11 event sleep", 2, "unknown event \"sleep\""},
        BadScript{"EventWithoutName", "at 10 event", 1, "expected \"at FRAME event"}),
    [](const testing::TestParamInfo<BadScript>& info) { return info.param.name; });

TEST(InputScriptLoad, AScriptWithinTheRulesReads) {
    InputScriptError error;
    // The values sit right on their limits: 1599 and 739 are the last whole pixels of a 1600x740
    // window, and -1 and 1 are the ends of the stick's range.
    EXPECT_TRUE(InputScript::Parse("at 1 press settings\nat 2 tap 1599 739\nat 3 stick -1 1 for 2", "run.txt", &error,
                                   GameRules()))
        << error.message;
}

TEST(InputScriptLoad, WhatIsNotASmallRegularFileIsRefusedWithoutReading) {
    // Reading /dev/zero never comes to an end, so the kind of file has to be checked before its
    // content is read.
    const char* cases[][2] = {
        {"/dev/zero", "a device"}, {"/tmp", "a folder"}, {"/nonexistent/run.txt", "does not exist"}};
    for (const auto& c : cases) {
        InputScriptError error;
        EXPECT_FALSE(InputScript::Load(c[0], &error)) << c[0];
        EXPECT_EQ(error.line, 0);
        EXPECT_NE(error.message.find(c[0]), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c[1]), std::string::npos) << error.message;
    }
}

TEST(InputScriptLoad, AMissingFileIsAnErrorNamingIt) {
    InputScriptError error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/run.txt", &error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("/nonexistent/run.txt"), std::string::npos) << error.message;
}

TEST(InputScriptStick, TheLatestStartedStickStepHoldsEachFrame) {
    // A step covers its start frame and the count after it: 30 for 120 holds on frames 30 to 149,
    // and 60 for 10 on 60 to 69. Where they overlap the later start wins, and the earlier one
    // returns at frame 70. Outside both there is no direction at all, which differs from a centred
    // stick.
    const auto script = InputScript::Parse("at 30 stick 1 0 for 120\nat 60 stick -1 0 for 10\n", "s", nullptr);
    ASSERT_TRUE(script);
    const std::pair<int, std::optional<Vec2>> frames[] = {
        {29, std::nullopt}, {30, Vec2{1, 0}}, {59, Vec2{1, 0}},  {60, Vec2{-1, 0}},
        {69, Vec2{-1, 0}},  {70, Vec2{1, 0}}, {149, Vec2{1, 0}}, {150, std::nullopt},
    };
    for (const auto& [frame, direction] : frames)
        EXPECT_EQ(script->StickAt(frame), direction) << "frame " << frame;
}

// Checks both ways, from the script's word to the event and from the event back to its name, so
// the two mappings have to change together.
TEST(InputScriptEvent, NamesEachPlatformEvent) {
    const struct {
        const char* name;
        AppLifecycle event;
    } cases[] = {
        {"focus-lost", AppLifecycle::FocusLost},
        {"focus-gained", AppLifecycle::FocusGained},
        {"background", AppLifecycle::Background},
        {"foreground", AppLifecycle::Foreground},
    };
    for (const auto& c : cases) {
        InputScriptError error;
        const auto script = InputScript::Parse(std::string("at 7 event ") + c.name, "run.txt", &error);
        ASSERT_TRUE(script) << error.message;
        ASSERT_EQ(script->steps().size(), 1u);
        EXPECT_EQ(script->steps()[0].kind, InputStep::Kind::Event);
        EXPECT_EQ(script->steps()[0].event, c.event);
        EXPECT_EQ(script->steps()[0].frame, 7);
        EXPECT_STREQ(AppLifecycleName(c.event), c.name);
    }
}

}  // namespace
}  // namespace eng
