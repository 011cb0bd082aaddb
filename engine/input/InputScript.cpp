/*
 * Turns script text into a list of steps sorted by frame, and works out which stick direction
 * holds at a given frame. Load reads the file and passes its text to Parse, which cuts it into
 * lines and has ReadStep check and fill one step from each line's words. The checking helpers
 * throw LineError, and Parse catches it to add the file name and line number. The first bad line
 * discards the whole script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

// Carries only what is wrong, since the helpers that throw it don't know the line they are
// reading.
struct LineError {
    std::string what;
};

// A run of spaces and tabs counts as one separator, so a blank line gives an empty list, which
// Parse takes as its sign to skip the line.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts digits only, so a sign, a decimal point or an exponent is refused. `what` names the
// value in the message.
int WholeNumber(const std::string& word, const char* what, int minimum) {
    bool digits = !word.empty();
    for (const char ch : word)
        digits = digits && ch >= '0' && ch <= '9';
    long long value = 0;
    // Ten digits are as many as the largest int has, and they fit a long long. "9999999999" is
    // therefore converted and then refused by the range check below, while eleven digits are
    // refused unconverted.
    if (digits && word.size() <= 10) value = std::atoll(word.c_str());
    if (!digits || word.size() > 10 || value > std::numeric_limits<int>::max() || value < minimum)
        throw LineError{std::string(what) + " must be a whole number of at least " + std::to_string(minimum) +
                        ", found \"" + word + "\""};
    return int(value);
}

float Number(const std::string& word, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // Comparing `end` with the word's end refuses trailing characters, as in "1.5x". The finite
    // check refuses "inf", "nan" and values too big for a double, such as "1e999".
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value))
        throw LineError{std::string(what) + " must be a number, found \"" + word + "\""};
    return float(value);
}

// `count` includes "at" and the frame. Callers run this before they index the later words; for a
// surplus, the message names the first extra word.
void ExpectCount(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() < count) throw LineError{std::string("expected ") + usage};
    if (words.size() > count) throw LineError{"unexpected \"" + words[count] + "\" after " + usage};
}

std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string joined;
    for (size_t i = from; i < words.size(); ++i)
        joined += (joined.empty() ? "" : " ") + words[i];
    return joined;
}

std::string Listed(const std::vector<std::string_view>& names) {
    std::string list;
    for (const std::string_view name : names)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

void CheckPressName(const std::string& name, const InputScriptRules& rules) {
    if (rules.pressNames.empty()) return;
    for (const std::string_view known : rules.pressNames) {
        if (known == name) return;
    }
    throw LineError{"unknown button \"" + name + "\" to press (known: " + Listed(rules.pressNames) + ")"};
}

void CheckStick(Vec2 v) {
    // Each axis is checked alone with both ends included, so (1, 1) passes although its length is
    // about 1.41; KeyboardStick::SetScripted later scales it to length 1.
    if (v.x < -1 || v.x > 1 || v.y < -1 || v.y > 1) throw LineError{"the stick's x and y must be within -1 and 1"};
}

void CheckTap(Vec2 v, const InputScriptRules& rules) {
    const Vec2Int size = rules.windowSize;
    // An upper bound applies only on an axis whose size is known, and it is exclusive: with a
    // width of 800, x = 799.5 is inside and x = 800 is outside.
    const bool outside =
        v.x < 0 || v.y < 0 || (size.x > 0 && v.x >= float(size.x)) || (size.y > 0 && v.y >= float(size.y));
    if (!outside) return;
    std::string window = "x, y >= 0";
    if (size.x > 0 && size.y > 0)
        window = "0 <= x < " + std::to_string(size.x) + ", 0 <= y < " + std::to_string(size.y);
    throw LineError{"a tap must be inside the window (" + window + ")"};
}

// Needs at least one word, because words[0] is read before the count is checked; Parse never
// passes a blank line.
InputStep ReadStep(const std::vector<std::string>& words, const InputScriptRules& rules) {
    if (words[0] != "at") throw LineError{"a step starts with \"at FRAME\", found \"" + words[0] + "\""};
    if (words.size() < 3) throw LineError{"expected \"at FRAME stick|press|tap|key|event ...\""};
    InputStep step;
    step.frame = WholeNumber(words[1], "the frame", 0);
    const std::string& verb = words[2];
    if (verb == "stick") {
        ExpectCount(words, 7, "\"at FRAME stick X Y for FRAMES\"");
        step.kind = InputStep::Kind::Stick;
        step.vector = {Number(words[3], "the stick's x"), Number(words[4], "the stick's y")};
        CheckStick(step.vector);
        if (words[5] != "for")
            throw LineError{"expected \"for\" after the stick's direction, found \"" + words[5] + "\""};
        step.frames = WholeNumber(words[6], "the stick's frame count", 1);
    } else if (verb == "press") {
        ExpectCount(words, 4, "\"at FRAME press NAME\"");
        step.kind = InputStep::Kind::Press;
        step.name = words[3];
        CheckPressName(step.name, rules);
    } else if (verb == "tap") {
        ExpectCount(words, 5, "\"at FRAME tap X Y\"");
        step.kind = InputStep::Kind::Tap;
        step.vector = {Number(words[3], "the tap's x"), Number(words[4], "the tap's y")};
        CheckTap(step.vector, rules);
    } else if (verb == "key") {
        // There is only a lower limit here, because the rest of the line is the key's name. Join
        // puts single spaces between the words, so extra blanks inside a name do no harm.
        if (words.size() < 4) throw LineError{"expected \"at FRAME key NAME\""};
        step.kind = InputStep::Kind::Key;
        step.name = Join(words, 3);  // SDL names may hold spaces: "Left Shift"
        step.key = SDL_GetScancodeFromName(step.name.c_str());
        if (step.key == SDL_SCANCODE_UNKNOWN) throw LineError{"unknown key name \"" + step.name + "\""};
    } else if (verb == "event") {
        ExpectCount(words, 4, "\"at FRAME event focus-lost|focus-gained|background|foreground\"");
        step.kind = InputStep::Kind::Event;
        step.name = words[3];
        const std::optional<AppLifecycle> event = AppLifecycleFromName(step.name);
        if (!event)
            throw LineError{"unknown event \"" + step.name +
                            "\" (expected focus-lost, focus-gained, background or foreground)"};
        step.event = *event;
    } else {
        throw LineError{"unknown step \"" + verb + "\" (expected stick, press, tap, key or event)"};
    }
    return step;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view fileName, InputScriptError* error,
                                              const InputScriptRules& rules) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    // With `<=` a last line without a newline is still read, and `start` then becomes size + 1,
    // which ends the loop. For "a\nb" it goes 0, 2, 4. A final newline or an empty text only adds
    // a blank line, which is skipped.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // The comment goes first and takes a Windows line's '\r' with it. On a line without a
        // comment the '\r' is still last and is removed next; left in, it would become part of the
        // last word.
        line = line.substr(0, std::min(line.find('#'), line.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        try {
            InputStep step = ReadStep(words, rules);
            // Kept in the step because sorting loses the file order, and warnings during replay
            // name the line.
            step.line = lineNumber;
            script.steps_.push_back(std::move(step));
        } catch (const LineError& e) {
            if (error) *error = {lineNumber, std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + e.what};
            return std::nullopt;
        }
    }
    // The sort must be stable: steps of one frame run in file order, and StickAt settles ties by
    // it. The replay also needs ascending frames, since it only moves forward through the list.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const InputStep& a, const InputStep& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, InputScriptError* error,
                                             const InputScriptRules& rules) {
    const FileRead read = ReadFile(path, kMaxFileBytes);
    if (!read.bytes) {
        if (error) *error = {0, "cannot read the input script: " + read.error};
        return std::nullopt;
    }
    const std::string& text = *read.bytes;
    if (text.find('\0') != std::string::npos) {
        if (error) *error = {0, path + ": not a text file"};
        return std::nullopt;
    }
    return Parse(text, path, error, rules);
}

// Looks through all steps, so an earlier, longer hold resumes when a later, shorter one ends. With
// 100 frames from 10 and 5 frames from 20, frame 22 uses the second and frame 25 the first again.
std::optional<Vec2> InputScript::StickAt(int frame) const {
    const InputStep* holding = nullptr;
    for (const InputStep& step : steps_) {
        if (step.kind != InputStep::Kind::Stick || step.frame > frame) continue;
        // Comparing the elapsed frames in 64 bits avoids adding start and length, which could
        // overflow an int. A step at 30 for 120 frames holds at 149 (119 elapsed) and no longer at
        // 150.
        if (int64_t(frame) - step.frame >= step.frames) continue;
        // On equal frames `>=` lets the step met later win, which is the later line in the file.
        if (!holding || step.frame >= holding->frame) holding = &step;
    }
    return holding ? std::optional<Vec2>(holding->vector) : std::nullopt;
}

}  // namespace eng
