#include "engine/core/ShortDecimal.h"

#include <cstdint>
#include <cstdlib>

namespace eng {

namespace {

constexpr int kMostDigits = 15;  // below 2^53, so the digits are an exact double
constexpr int kMostPower = 22;   // 10^22 is the largest power of ten a double holds exactly
constexpr double kPowers[kMostPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool ShortDecimal::Read(const char* text, double& value, const char*& end) {
    const char* at = text;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+') ++at;
    if (at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) return false;
    uint64_t digits = 0;
    int significant = 0;
    int power = 0;
    bool any = false;
    // Leading zeros count for nothing; trailing ones are digits like any other.
    const auto take = [&](char c) {
        any = true;
        if (digits == 0 && c == '0') return true;
        if (++significant > kMostDigits) return false;
        digits = digits * 10 + uint64_t(c - '0');
        return true;
    };
    for (; IsDigit(*at); ++at)
        if (!take(*at)) return false;
    if (*at == '.') {
        for (++at; IsDigit(*at); ++at) {
            if (!take(*at)) return false;
            --power;
        }
    }
    if (!any) return false;
    if (*at == 'e' || *at == 'E') {
        const char* exponent = at + 1;
        const bool down = *exponent == '-';
        if (*exponent == '-' || *exponent == '+') ++exponent;
        if (!IsDigit(*exponent)) return false;
        int shift = 0;
        for (; IsDigit(*exponent); ++exponent) {
            shift = shift * 10 + (*exponent - '0');
            if (shift > 1000) return false;
        }
        power += down ? -shift : shift;
        at = exponent;
    }
    double magnitude = double(digits);
    if (digits != 0) {
        if (power < -kMostPower || power > kMostPower) return false;
        magnitude = power < 0 ? magnitude / kPowers[-power] : magnitude * kPowers[power];
    }
    value = negative ? -magnitude : magnitude;
    end = at;
    return true;
}

}  // namespace eng

#if defined(__EMSCRIPTEN__)
// The web build links with --wrap=strtod: every strtod (the JSON reader's,
// the C++ library's) comes here first.
extern "C" double __real_strtod(const char* text, char** end);

extern "C" double __wrap_strtod(const char* text, char** end) {
    double value = 0;
    const char* stop = nullptr;
    if (!eng::ShortDecimal::Read(text, value, stop)) return __real_strtod(text, end);
    if (end) *end = const_cast<char*>(stop);
    return value;
}
#endif
