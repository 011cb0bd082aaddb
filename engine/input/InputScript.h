#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/AppLifecycle.h"

namespace eng {

// One line of an input script.
struct InputStep {
    enum class Kind { Stick, Press, Tap, Key, Event };
    Kind kind = Kind::Press;
    int frame = 0;     // see InputScript
    int line = 0;      // in the file, for messages
    Vec2 vector;       // stick: the direction; tap: the window pixel
    int frames = 0;    // stick: how many frames it is held
    std::string name;  // press: the button name; key: the SDL key name
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    AppLifecycle event = AppLifecycle::FocusLost;  // event: what the platform says
};

// What a script may name and reach, from the one who runs it. An empty list
// of press names leaves them unchecked; a zero window size leaves taps
// checked only for being on the positive side.
struct InputScriptRules {
    std::vector<std::string_view> pressNames;
    Vec2Int windowSize{0, 0};
};

struct InputScriptError {
    int line = 0;         // 0: the file itself
    std::string message;  // "file:line: what is wrong"
};

// A recorded run of input, one step a line, `#` starting a comment:
//   at 30 stick 1 0 for 120   the joystick pushed fully right, frames 30..149
//   at 10 press play          a whole press of the button named play
//   at 260 tap 800 370        a finger down at window pixel (800, 370), up a frame later
//   at 300 key Escape         a key (by its SDL name) down, up a frame later
//   at 400 event focus-lost   the platform: focus-lost|focus-gained|background|foreground
// Frame N is the frame that starts once N frames have run: the first frame
// of the run is frame 0. Parsing is strict: the first line that cannot be
// read is the error, with its number; a stick beyond [-1, 1], a tap outside
// the window and a press of a name not in the rules are errors too.
class InputScript {
public:
    // A script longer than this is not one a person wrote or a bot recorded.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    static std::optional<InputScript> Parse(std::string_view text, std::string_view fileName, InputScriptError* error,
                                            const InputScriptRules& rules = {});
    // Reads a regular file of at most kMaxFileBytes; a file that cannot be
    // read is an error too.
    static std::optional<InputScript> Load(const std::string& path, InputScriptError* error,
                                           const InputScriptRules& rules = {});

    // In the order of their frames (lines of one frame in file order).
    const std::vector<InputStep>& steps() const { return steps_; }

    // The stick direction steps give a frame: of the steps holding it then,
    // the one that started last (the later line on a tie). None: no step.
    std::optional<Vec2> StickAt(int frame) const;

private:
    std::vector<InputStep> steps_;
};

}  // namespace eng
