#include "game/core/Extensions.h"

#include <cstdlib>

std::string ConvertToStt(int32_t number, int32_t stringLength) {
    const std::string prefix = number < 0 ? "-" : "";
    // Through 64 bits: the lowest int32 has no 32-bit absolute value.
    const std::string digits = std::to_string(std::llabs(int64_t(number)));
    const int32_t zeros = stringLength - int32_t(digits.size());
    return prefix + std::string(zeros > 0 ? size_t(zeros) : 0, '0') + digits;
}
