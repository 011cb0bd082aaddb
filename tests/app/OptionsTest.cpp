/*
 * Pins down how ParseOptions treats numbers at the edges of their ranges and beyond. A test hands
 * its flags to Parse, which builds argc and argv, runs the parser with stderr captured and gives
 * back the options, the exit code and the printed text. Bad values must yield no options, exit
 * code 2 and a message naming the flag, while the largest allowed values must come through
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<Options> Parse(std::vector<std::string> args, int* exitCode, std::string* said) {
    args.insert(args.begin(), "rooms");
    // These pointers lead into the strings of args, so args must not change size before
    // ParseOptions returns.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStderr();
    std::optional<Options> options = ParseOptions(int(argv.size()), argv.data(), exitCode);
    *said = testing::internal::GetCapturedStderr();
    return options;
}

TEST(Options, NumbersOutOfRangeOrNotWholeAreRefusedWithAMessageAPersonReads) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 18446744073709551616 is 2^64 and 2147483648 is 2^31, each one past the top of its range. The
    // texts are matched as part of the message, so a row may leave off the end.
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
        {{"--seed", "1e3"}, "--seed: expected a whole number"},
        {{"--seed", ""}, "--seed: expected a whole number"},
        {{"--frames", "1.5"}, "--frames: expected a whole number of frames from 0 to 2147483647, not \"1.5\""},
        {{"--frames", "-3"}, "--frames: expected a whole number of frames"},
        {{"--frames", "2147483648"}, "--frames: expected a whole number of frames"},
        {{"--size", "10x10"}, "--size: expected WxH between 64 and 8192"},
        {{"--size", "1600x740x2"}, "--size: expected WxH"},
    };
    for (const Case& c : cases) {
        int exitCode = 0;
        std::string said;
        EXPECT_FALSE(Parse(c.args, &exitCode, &said)) << c.args[1];
        EXPECT_EQ(exitCode, 2) << c.args[1];
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args[1] << ": " << said;
    }
}

TEST(Options, TheWidestNumbersInRangeAreTakenAsWritten) {
    int exitCode = 0;
    std::string said;
    const std::optional<Options> options =
        Parse({"--seed", "18446744073709551615", "--frames", "2147483647"}, &exitCode, &said);
    ASSERT_TRUE(options) << said;
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_TRUE(options->seedGiven);
    EXPECT_EQ(options->frames, 2147483647);
}

}  // namespace
