/*
 * Holds ShortDecimal::Read to the C library's strtod: a text it accepts must give the same double,
 * bit for bit, and stop at the same character. Fixed texts and random ones go through one
 * comparing helper. The last test lists texts that must be turned down with the output value
 * untouched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/ShortDecimal.h"

namespace eng {
namespace {

// The same bits and the same end as the C library's correctly rounded strtod.
void ExpectAsStrtod(const std::string& text) {
    double value = 0;
    const char* end = nullptr;
    ASSERT_TRUE(ShortDecimal::Read(text.c_str(), value, end)) << text;
    char* wantEnd = nullptr;
    const double want = std::strtod(text.c_str(), &wantEnd);
    // Comparing the bits tells -0 from +0, which == would call equal.
    uint64_t bits = 0, wantBits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::memcpy(&wantBits, &want, sizeof wantBits);
    EXPECT_EQ(bits, wantBits) << text;
    // Both ends are compared as offsets into the text: for "1.5]" each must be 3, at the bracket.
    EXPECT_EQ(end - text.c_str(), wantEnd - text.c_str()) << text;
}

TEST(ShortDecimalReading, ContentNumbersReadAsTheCLibraryReadsThem) {
    for (const char* text : {"0",
                             "-0",
                             "+0",
                             "1",
                             "-5.4",
                             "1.8",
                             "0.35",
                             "0.1",
                             "0.2",
                             "0.3",
                             "2.1",
                             "19.2",
                             "1e3",
                             "2E-3",
                             "-7.25e+2",
                             "1.",
                             ".5",
                             "-.5",
                             "0.000",
                             "000123.4500",
                             "999999999999999",
                             "0.999999999999999",
                             "123456789012345e-22",
                             "1e22",
                             "4.2e-21",
                             "3.14159,",
                             "1.5]",
                             "2e5x",
                             "00x1"})
        ExpectAsStrtod(text);
}

// Random digit strings with random powers over the whole range it takes.
TEST(ShortDecimalReading, RandomShortNumbersRoundAsTheCLibraryRoundsThem) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + int(random() % 15);
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += char('0' + random() % 10);
        // The point may fall before the first digit or after the last, giving texts such as ".123"
        // or "123.".
        const int point = int(random() % (digits + 1));
        const int power = int(random() % 31) - 15;
        std::string text = (random() % 2 ? "-" : "") + mantissa.substr(0, point) + "." + mantissa.substr(point);
        if (random() % 2) text += "e" + std::to_string(power);
        double value = 0;
        const char* end = nullptr;
        // Texts that Read turns down are passed over; this test checks rounding, not which texts
        // are accepted.
        if (ShortDecimal::Read(text.c_str(), value, end)) ExpectAsStrtod(text);
    }
}

// These refusals mark the limits from the far side: 15 digits and 1e22 are read above, while 16
// digits and 1e23 are refused here. Decimals count towards the power, so 4.2e-21, which is 42
// times 10 to the -22, is still read, but 12e-23 is not.
TEST(ShortDecimalReading, LeavesToStrtodWhatItCannotReadExactly) {
    for (const char* text : {"",
                             "-",
                             ".",
                             "+.",
                             "e5",
                             " 1",
                             "inf",
                             "-infinity",
                             "nan",
                             "0x1p3",
                             "-0X10",
                             "0x",
                             "1e",
                             "1e+",
                             "7.e-",
                             "1234567890123456",
                             "0.1234567890123456",
                             "1e23",
                             "1e-23",
                             "12e-23",
                             "1e99999"}) {
        // The 42 is a marker that must survive, showing that a refused read writes no value.
        double value = 42;
        const char* end = nullptr;
        EXPECT_FALSE(ShortDecimal::Read(text, value, end)) << text;
        EXPECT_EQ(value, 42) << text;
    }
}

}  // namespace
}  // namespace eng
