#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

namespace {

// Sets or clears environment variables for one scope and puts them back.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(WindowedStart, WithNoDisplayExitsOneAndSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    // Starting SDL's video opens and closes system libraries whose own
    // allocations the leak checker then reports from an unknown module.
    GTEST_SKIP() << "not under the leak checker";
#endif
    struct Case {
        const char* what;
        const char* videoDriver;  // nullptr: SDL picks its own fallback
    };
    const Case cases[] = {{"no display at all", nullptr}, {"the dummy driver", "dummy"}, {"offscreen", "offscreen"}};
    for (const Case& c : cases) {
        ScopedEnv env;
        env.Set("DISPLAY", nullptr);
        env.Set("WAYLAND_DISPLAY", nullptr);
        env.Set("SDL_VIDEODRIVER", c.videoDriver);
        std::vector<std::string> args = {"rooms", "--frames", "3"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        testing::internal::CaptureStderr();
        const int status = RunGame(int(argv.size()), argv.data());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_NE(said.find("no display available"), std::string::npos) << c.what << ": " << said;
    }
}
