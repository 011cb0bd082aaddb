/*
 * Checks how the pixel size of an SVG is read from its root tag, and how a malformed document is
 * described. A table of headers drives one parameterised body over ParseSvgSize, so a new case
 * needs only a new row. ReadSvgSize is then run on fixture files, where an error must also say
 * which file failed. The last test stands outside the eng namespace and asks
 * SvgWellFormed::Problem for the first complaint about a document, with an empty string meaning
 * none.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/SvgSize.h"
#include "engine/render/SvgWellFormed.h"

namespace eng {
namespace {

// Rows that expect success leave errorPart out, which makes it null, so it may be read only when
// ok is false. The sizes of failing rows are ignored.
struct SvgSizeCase {
    const char* name;
    const char* text;
    bool ok;
    float width, height;
    const char* errorPart;  // for failures
};

class SvgSizeParse : public testing::TestWithParam<SvgSizeCase> {};

TEST_P(SvgSizeParse, ReadsTheRootSize) {
    const SvgSizeCase& c = GetParam();
    const SvgDocumentInfo info = ParseSvgSize(c.text);
    // This stops the case on a wrong ok, because the branch below would otherwise compare sizes or
    // errors that mean nothing.
    ASSERT_EQ(info.ok, c.ok) << info.error;
    if (c.ok) {
        EXPECT_NEAR(info.width, c.width, 0.01f);
        EXPECT_NEAR(info.height, c.height, 0.01f);
    } else {
        EXPECT_NE(info.error.find(c.errorPart), std::string::npos) << info.error;
    }
}

// With viewBox "0 0 100 50" and width 200, the height follows the box's shape: 200 * 50 / 100 =
// 100. The prolog case hides a 1 by 1 svg tag inside a comment, so a search for the first "<svg"
// would give the wrong size. GoogleTest builds test names from the name field, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeParse,
    testing::Values(
        SvgSizeCase{"PlainNumbers", R"(<svg width="1920" height="1080">)", true, 1920, 1080},
        SvgSizeCase{"PxUnitsAfterProlog",
                    "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
                    "<!DOCTYPE svg>\n<svg\n  xmlns='http://www.w3.org/2000/svg'\n"
                    "  width='250.5px' height = '90px'></svg>",
                    true, 250.5f, 90},
        SvgSizeCase{"InchesAt96Dpi", R"(<svg width="2in" height="1in"/>)", true, 192, 96},
        SvgSizeCase{"ViewBoxOnly", R"(<svg viewBox="0 0 300 150">)", true, 300, 150},
        SvgSizeCase{"ViewBoxWithCommas", R"(<svg viewBox="-10,-10,40,20">)", true, 40, 20},
        SvgSizeCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 64 32">)", true, 64,
                    32},
        SvgSizeCase{"WidthOnlyTakesViewBoxShape", R"(<svg width="200" viewBox="0 0 100 50">)", true, 200, 100},
        SvgSizeCase{"NamespacedRoot", R"(<svg:svg width="10" height="20">)", true, 10, 20},
        SvgSizeCase{"MissingSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", false, 0, 0,
                    "no width/height"},
        SvgSizeCase{"PercentWithoutViewBox", R"(<svg width="100%" height="50%">)", false, 0, 0, "no width/height"},
        SvgSizeCase{"UnknownUnit", R"(<svg width="12furlongs" height="1">)", false, 0, 0, "unreadable width"},
        SvgSizeCase{"ZeroSize", R"(<svg width="0" height="10">)", false, 0, 0, "out of range"},
        SvgSizeCase{"BadViewBox", R"(<svg viewBox="0 0 wide tall">)", false, 0, 0, "unreadable viewBox"},
        SvgSizeCase{"OtherRoot", "<html><svg width=\"1\" height=\"1\"></html>", false, 0, 0, "root element is <html>"},
        SvgSizeCase{"Garbage", "\x01\x02 binary \xff\xfe junk", false, 0, 0, "no <svg>"},
        SvgSizeCase{"Empty", "", false, 0, 0, "no <svg>"},
        SvgSizeCase{"TruncatedTag", R"(<svg width="100" height="1)", false, 0, 0, "does not end"},
        SvgSizeCase{"UnquotedValue", R"(<svg width=100 height=100>)", false, 0, 0, "malformed attribute"}),
    [](const testing::TestParamInfo<SvgSizeCase>& info) { return info.param.name; });

// The data-x value alone is kSvgHeaderBytes long, so the closing '>' lies beyond that many bytes.
// The parse must fail although width and height stand complete at the front.
TEST(SvgSizeParse, TagMustEndWithinTheHeader) {
    const std::string text =
        "<svg width=\"10\" height=\"10\" data-x=\"" + std::string(size_t(kSvgHeaderBytes), 'x') + "\">";
    EXPECT_FALSE(ParseSvgSize(text).ok);
}

TEST(SvgSizeRead, ReadsAFileAndNamesItInErrors) {
    const SvgDocumentInfo square = ReadSvgSize(test::RenderFixture("square.svg"));
    ASSERT_TRUE(square.ok) << square.error;
    EXPECT_EQ(square.width, 100);
    EXPECT_EQ(square.height, 100);

    for (const char* name : {"missing.svg", "broken.svg"}) {
        const std::string path = test::RenderFixture(name);
        const SvgDocumentInfo info = ReadSvgSize(path);
        EXPECT_FALSE(info.ok);
        // rfind with position 0 can match only at the very start, so this checks that the error
        // begins with the path.
        EXPECT_EQ(info.error.rfind(path, 0), 0u) << info.error;
    }
}

}  // namespace
}  // namespace eng

TEST(SvgWellFormed, FindsWhatTheRasteriserWouldSilentlySkip) {
    struct Case {
        const char* svg;
        const char* says;  // empty: well-formed
    };
    // The CDATA row holds bare angle brackets that must not count as tags. Rows for broken input
    // give only the telling part of the message, so the rest of its wording can change freely.
    const Case cases[] = {
        {R"(<?xml version="1.0"?><!-- art --><svg width="4" height="4"><g><rect x='0' y="0"/></g></svg>)", ""},
        {R"(<svg width="4"><![CDATA[ < > ]]><path d="M0 0"/></svg>)", ""},
        {R"(<svg width="4" height="4"><g></svg>)", "</svg> closes nothing open"},
        {R"(<svg width="4" height="4"><g>)", "is never closed"},
        {R"(<svg width=4 height="4"></svg>)", "attribute width of <svg> is not quoted"},
        {R"(<svg width="4)", "is never closed"},
        {R"(<html></html>)", "the root element is <html>"},
        {R"(<svg></svg><svg></svg>)", "a second root element"},
        {R"(<svg><!-- never ends</svg>)", "a comment is never closed"},
        {R"(<svg>< /svg>)", "a '<' that starts no tag"},
        {"", "no <svg> element"},
    };
    for (const Case& c : cases) {
        const std::string problem = eng::SvgWellFormed::Problem(c.svg);
        // An empty expectation needs its own branch: find("") matches in every string, so the
        // check below would pass whatever problem was reported.
        if (std::string(c.says).empty()) {
            EXPECT_EQ(problem, "") << c.svg;
        } else {
            EXPECT_NE(problem.find(c.says), std::string::npos) << c.svg << ": " << problem;
        }
    }
}
