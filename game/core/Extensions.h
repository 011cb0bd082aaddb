#pragma once
#include <cstdint>
#include <string>

// Small helpers on numbers and strings shared by the game.

// The number with its sign and at least `stringLength` digits, zero-padded on
// the left: (7, 3) gives "007", (-7, 3) gives "-007", (1234, 3) gives "1234".
std::string ConvertToStt(int32_t number, int32_t stringLength);
