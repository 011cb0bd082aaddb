#pragma once

namespace eng {

// Reads the decimal numbers content is made of ("1.8", "-0.35", "2e3")
// without the C library: a number of at most 15 significant digits and a
// power of ten within 1e22 is one exact product or quotient of two doubles,
// so the one rounding gives what a correctly rounded strtod gives. The
// browser's C library reads every number in 128-bit software floating point,
// which made parsing the play scene a tenth of its loading there.
class ShortDecimal {
public:
    // False, touching nothing, for anything else (hexadecimal, infinities,
    // leading spaces, longer numbers): strtod reads those.
    static bool Read(const char* text, double& value, const char*& end);
};

}  // namespace eng
