#pragma once
#include <string>

namespace eng::test {

// Fixtures sit beside these tests.
inline std::string RenderFixture(const std::string& name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/fixtures/" + name;
}

inline const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace eng::test
