/*
 * Checks how ParseColorMarkup cuts a string with colour tags into runs of text, each with one
 * colour. Each row gives the text and the runs expected for the base colour kBase. Tags that are
 * understood vanish from the output, while unknown, malformed or unpaired ones stay in the text as
 * written.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMarkup.h"

namespace eng {
namespace {

// The colours share an alpha of 0.8 because a named or six-digit colour replaces only red, green
// and blue and keeps the base alpha. An alpha of 1 here would not show whether it was kept.
constexpr Color kBase{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Color kRed{1, 0, 0, 0.8f};
constexpr Color kGreen{0, 128 / 255.0f, 0, 0.8f};
constexpr Color kBlue{0, 0, 1, 0.8f};

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class ColorMarkup : public testing::TestWithParam<MarkupCase> {};

TEST_P(ColorMarkup, SplitsIntoRuns) {
    const MarkupCase& c = GetParam();
    const std::vector<TextRun> runs = ParseColorMarkup(c.text, kBase);
    // The loop indexes both lists by the same i, so a differing count has to end the test here.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
        // One step of an 8-bit channel is 1/255, about 0.0039, so this tolerance forgives float
        // rounding but not a colour that is one step off.
        EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f) << "run " << i;
        EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f) << "run " << i;
        EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3f) << "run " << i;
        EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f) << "run " << i;
    }
}

// Eight hex digits bring their own alpha: 80 is 128, giving 128/255 or about 0.5 in place of the
// base 0.8. In the nested row, closing blue returns to red and not to the base. When only the
// outer tag is unclosed, it turns back into plain text while the inner pair still colours its run.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorMarkup,
    testing::Values(
        MarkupCase{"Plain", "Press E", {{"Press E", kBase}}}, MarkupCase{"Empty", "", {}},
        MarkupCase{
            "Named", "Find the <color=green>Key</color>!", {{"Find the ", kBase}, {"Key", kGreen}, {"!", kBase}}},
        MarkupCase{"NameAnyCase", "<color=RED>a</color>", {{"a", kRed}}},
        MarkupCase{"QuotedName", "<color=\"blue\">a</color>", {{"a", kBlue}}},
        MarkupCase{"HexKeepsBaseAlpha", "<color=#FF0000>a</color>", {{"a", kRed}}},
        MarkupCase{"HexWithAlpha", "<color=#0000ff80>a</color>", {{"a", Color{0, 0, 1, 128 / 255.0f}}}},
        MarkupCase{"Nested",
                   "<color=red>a<color=blue>b</color>c</color>d",
                   {{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", kBase}}},
        MarkupCase{"SameColourMerges", "<color=red>a</color><color=#ff0000>b</color>", {{"ab", kRed}}},
        MarkupCase{"UnknownTagIsText", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        MarkupCase{"UnknownColourIsText", "<color=chartreuse>x</color>", {{"<color=chartreuse>x</color>", kBase}}},
        MarkupCase{"BadHexIsText", "<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
        MarkupCase{"UnclosedIsText", "<color=red>never closed", {{"<color=red>never closed", kBase}}},
        MarkupCase{"UnterminatedTagIsText", "a <color=red", {{"a <color=red", kBase}}},
        MarkupCase{"StrayCloseIsText", "a</color>b", {{"a</color>b", kBase}}},
        MarkupCase{
            "OuterUnclosedInnerKept", "<color=red>a<color=blue>b</color>", {{"<color=red>a", kBase}, {"b", kBlue}}},
        MarkupCase{"LessThanInText", "3 < 4 <color=red>ok</color>", {{"3 < 4 ", kBase}, {"ok", kRed}}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

}  // namespace
}  // namespace eng
