/*
 * Drives the input system inside a running UI scene. SDL events given to HandleEvent, or the steps
 * of a script, take effect in the Input stage of the next frame, where they become key state, a
 * stick direction, pointer events and button presses. Probe components and click callbacks record
 * what arrived and on which frame, and the tests compare those records. Keyboard, stick and log
 * are read through static calls, so they are shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiTestScene.h"

namespace eng::test {
namespace {

// Frames are numbered as input scripts count them: the first is 0.
int Frame() {
    // The runtime's count already stands at 1 during the first frame.
    return int(Time::Current().frameCount() - 1);
}

// Records each pointer event as text: "down #-3 800,370 @6" is pointer -3 going down at 800,370 on
// frame 6, with the position cut to whole pixels.
class PointerProbe : public PointerHandler {
public:
    std::vector<std::string> heard;
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("click", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        heard.push_back(std::string(what) + " #" + std::to_string(d.pointerId) + " " +
                        std::to_string(int(d.position.x)) + "," + std::to_string(int(d.position.y)) + " @" +
                        std::to_string(Frame()));
    }
};

// What the game would see during each frame's Update.
class StickProbe : public Behaviour {
public:
    // Both lists grow by one entry per Update, so an index equals a frame number only when the
    // probe was created before the first Step.
    std::vector<Vec2> sticks;
    std::vector<bool> escapeDown;
    void Update() override {
        sticks.push_back(KeyboardStick::Direction());
        escapeDown.push_back(Keyboard::IsDown(SDL_SCANCODE_ESCAPE));
    }
};

SDL_Event KeyEvent(Uint32 type, SDL_Scancode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat;
    return e;
}

// SDL also makes up mouse events from touches and marks them with SDL_TOUCH_MOUSEID in "which";
// the default 0 stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, so 0.25, 0.1 in a 1600x740 window is the
// pixel 400,74.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputStage : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Maps key names to button names; two keys may press the same button.
        scene.content.Write("settings/keys.json", R"({"E": "interact", "Space": "interact", "Escape": "settings"})");
        scene.runtime.AddSystem(FrameStage::Input, &input);
    }
    void TearDown() override {
        // The runtime was given a pointer to input, and input is destroyed before scene because it
        // is declared after it. Removing it here keeps the runtime from holding a pointer to a
        // system that is gone.
        scene.runtime.RemoveSystem(&input);
        Log::SetEcho(true);
    }
    // A button named for the keys, recording the frames it was clicked on.
    Button& AddNamedButton(GameObject& parent, const std::string& name, Vec2 at, std::vector<int>* clicks) {
        Button& button = scene.AddImage(parent, name, at).AddComponent<Button>();
        button.shortcut = name;
        // The list is captured by pointer, so it must live through every frame in which the button
        // can be clicked.
        button.clicked.Add([clicks] { clicks->push_back(Frame()); });
        return button;
    }
    void Steps(int frames) {
        // No time passes in these frames: scripts go by the frame count, not by the clock.
        for (int i = 0; i < frames; ++i)
            scene.runtime.Step(0);
    }

    // The scene has to be declared first, since the canvas below is created from it.
    UiScene scene;
    InputSystem input;
    Canvas& canvas = scene.AddCanvas("Canvas");
};

TEST_F(InputStage, AScriptReplaysEachStepOnItsExactFrame) {
    std::vector<int> playClicks, settingsClicks;
    AddNamedButton(canvas.gameObject(), "play", {-500, 0}, &playClicks);
    AddNamedButton(canvas.gameObject(), "settings", {500, 0}, &settingsClicks);
    PointerProbe& target = scene.AddImage(canvas.gameObject(), "Target", {0, 0}).AddComponent<PointerProbe>();
    StickProbe& probe = scene.runtime.CreateObject("Probe").AddComponent<StickProbe>();
    const auto script = InputScript::Parse(
        "at 2 stick 1 1 for 3\n"
        "at 4 press play\n"
        "at 6 tap 800 370\n"
        "at 8 key Escape\n",
        "run.txt", nullptr);
    ASSERT_TRUE(script);
    input.SetScript(*script);
    Steps(11);

    // The script's stick 1 1 is longer than 1 and arrives scaled to unit length, about 0.707 on
    // each axis.
    const float d = std::sqrt(0.5f);
    for (int f = 0; f < 11; ++f) {
        // Starting at 2 and lasting 3 frames, the stick holds on frames 2, 3 and 4.
        const Vec2 expected = f >= 2 && f <= 4 ? Vec2{d, d} : Vec2{0, 0};
        EXPECT_NEAR(probe.sticks[f].x, expected.x, 1e-6f) << "frame " << f;
        EXPECT_NEAR(probe.sticks[f].y, expected.y, 1e-6f) << "frame " << f;
        // A key step holds its key down for a single frame.
        EXPECT_EQ(probe.escapeDown[f], f == 8) << "frame " << f;
    }
    EXPECT_EQ(playClicks, (std::vector<int>{4}));
    // A tap spans two frames, down on its own frame and up on the next, with the click following
    // the up.
    EXPECT_EQ(target.heard,
              (std::vector<std::string>{"down #-3 800,370 @6", "up #-3 800,370 @7", "click #-3 800,370 @7"}));
    EXPECT_EQ(settingsClicks, (std::vector<int>{8})) << "the key went through the key mapping";
}

TEST_F(InputStage, APressWithNoVisibleButtonIsReported) {
    input.SetScript(*InputScript::Parse("at 1 press play", "run.txt", nullptr));
    // Clearing after the script is set leaves only what the frames themselves report.
    Log::Clear();
    Steps(3);
    // Three frames run but only one line appears: the press is tried on its own frame and not
    // again later.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("line 1: no visible button \"play\" to press on frame 1"), std::string::npos)
        << Log::Lines()[0];
}

TEST(KeyboardStickKeys, GiveAUnitDirectionWithOppositesCancelling) {
    const float d = std::sqrt(0.5f);
    const std::pair<std::vector<SDL_Scancode>, Vec2> cases[] = {
        {{}, {0, 0}},
        {{SDL_SCANCODE_W}, {0, 1}},
        {{SDL_SCANCODE_RIGHT}, {1, 0}},
        {{SDL_SCANCODE_S}, {0, -1}},
        {{SDL_SCANCODE_A}, {-1, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_D}, {d, d}},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN}, {-d, -d}},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_RIGHT}, {1, 0}},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_UP}, {-d, d}},  // two keys for one way count once
    };
    for (const auto& [keys, expected] : cases) {
        // A new keyboard for each case, so no key stays down from the case before.
        Keyboard keyboard;
        for (const SDL_Scancode key : keys)
            keyboard.Press(key);
        // Opposites cancel before the length is brought to 1, so W, S and Right give (1, 0). Left
        // and A together count as one push; counted twice, they would pull the direction with Up
        // to about (-0.89, 0.45).
        const Vec2 direction = KeyboardStick::FromKeys(keyboard);
        EXPECT_NEAR(direction.x, expected.x, 1e-6f) << keys.size() << " keys";
        EXPECT_NEAR(direction.y, expected.y, 1e-6f) << keys.size() << " keys";
    }
}

TEST_F(InputStage, AScriptedStickTakesOverFromTheKeysWhileItLasts) {
    StickProbe& probe = scene.runtime.CreateObject("Probe").AddComponent<StickProbe>();
    input.SetScript(*InputScript::Parse("at 1 stick -1 0 for 2", "run.txt", nullptr));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    Steps(4);
    // D is never released, so it shows on frame 0 and again on frame 3. On frames 1 and 2 the
    // script replaces it; adding the two would give 0.
    EXPECT_EQ(probe.sticks, (std::vector<Vec2>{{1, 0}, {-1, 0}, {-1, 0}, {1, 0}}));
}

TEST_F(InputStage, KeysPressTheTopmostVisibleInteractableButtonOfTheirName) {
    std::vector<int> hidden, visible, faded, locked;
    AddNamedButton(canvas.gameObject(), "interact", {-300, 0}, &hidden).gameObject().SetActive(false);
    Button& shown = AddNamedButton(canvas.gameObject(), "interact", {0, 0}, &visible);
    // Later, so above the shown one, but not visible or not pressable.
    AddNamedButton(canvas.gameObject(), "interact", {300, 0}, &faded).gameObject().AddComponent<CanvasGroup>().alpha =
        0;
    AddNamedButton(canvas.gameObject(), "interact", {300, 200}, &locked).interactable = false;

    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E, true));  // auto-repeat presses nothing
    Steps(1);
    input.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_E));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Steps(1);
    // After a Step the key changes of that frame can still be read: E went up and Space went down
    // just before it.
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(SDL_SCANCODE_SPACE));
    EXPECT_TRUE(Keyboard::WasReleasedThisFrame(SDL_SCANCODE_E));
    // E clicks on frame 0 and Space on frame 1, one click each, as both keys name this button.
    EXPECT_EQ(visible, (std::vector<int>{0, 1}));
    EXPECT_TRUE(hidden.empty() && faded.empty() && locked.empty());

    // On a canvas sorted above, a new one is the topmost.
    std::vector<int> onTop;
    AddNamedButton(scene.AddCanvas("Popup", {1600, 740}, 0, 5).gameObject(), "interact", {0, 0}, &onTop);
    // Space is still held from the frame before, so it has to go up before it can be pressed anew.
    // Both events reach the same frame and still make a click.
    input.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Steps(1);
    EXPECT_EQ(onTop, (std::vector<int>{2}));
    // The count stays at two, so the press went to the topmost button alone and not to each button
    // of that name.
    EXPECT_EQ(visible.size(), 2u);
    EXPECT_FALSE(shown.isPressed()) << "a key press is a whole press";
}

TEST_F(InputStage, ABadKeyMapIsReportedAndSkipsOnlyWhatIsWrong) {
    scene.content.Write("settings/keys.json", R"({"E": "interact", "NotAKey": "interact", "Space": 3})");
    std::vector<int> clicks;
    AddNamedButton(canvas.gameObject(), "interact", {0, 0}, &clicks);
    // The warnings expected below come after this, so the key map is read no earlier than the
    // first key event.
    Log::Clear();
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Steps(1);
    // E still works next to the bad entries, while Space, mapped to a number, adds no second click
    // on frame 0.
    EXPECT_EQ(clicks, (std::vector<int>{0}));
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_NE(Log::Lines()[0].find("keys.json: unknown key name \"NotAKey\""), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[1].find("keys.json: key \"Space\" needs a button name"), std::string::npos)
        << Log::Lines()[1];

    // One text is cut off and the other is valid JSON but no object. Either way the map stays
    // empty and one line is logged.
    for (const char* broken : {"{\"E\": ", "[1, 2]"}) {
        scene.content.Write("settings/keys.json", broken);
        // A fresh map is loaded directly, so no entry from the earlier file can answer for E.
        KeyButtons keys;
        Log::Clear();
        keys.Load(scene.runtime.assets());
        EXPECT_EQ(keys.NameFor(SDL_SCANCODE_E), nullptr) << broken;
        ASSERT_EQ(Log::Lines().size(), 1u) << broken;
        EXPECT_NE(Log::Lines()[0].find("keys.json"), std::string::npos) << Log::Lines()[0];
    }
}

TEST_F(InputStage, MouseAndFingersBecomePointersAtTheInputStage) {
    PointerProbe& probe =
        scene.AddImage(canvas.gameObject(), "Target", {0, 0}, {1600, 740}).AddComponent<PointerProbe>();
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));  // not a pointer
    input.HandleEvent(
        MouseButton(SDL_MOUSEBUTTONDOWN, 300, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made up from a touch
    EXPECT_TRUE(probe.heard.empty()) << "nothing happens before the frame's input stage";
    Steps(1);
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 50));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 72, 0.25f, 0.1f));
    input.HandleEvent(Finger(SDL_FINGERUP, 71, 0.5f, 0.5f));
    Steps(1);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 73, 0.75f, 0.9f));  // takes the number the first finger freed
    Steps(1);
    // The left mouse button is pointer -1, and fingers are numbered from 0 as they land, whatever
    // ids SDL gives them: 71 becomes 0 and 72 becomes 1. Events of one frame are played in the
    // order they came, so finger 71 goes down, up and clicks all on frame 1.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{
                               "down #-1 100,50 @0",
                               "up #-1 100,50 @1",
                               "click #-1 100,50 @1",
                               "down #0 800,370 @1",
                               "down #1 400,74 @1",
                               "up #0 800,370 @1",
                               "click #0 800,370 @1",
                               "down #0 1200,666 @2",
                           }));
    // Finger 72 was never lifted, so its pointer is still down.
    EXPECT_TRUE(input.events().IsPointerDown(1));
}

TEST_F(InputStage, LosingFocusLetsGoOfKeysAndPointersWithoutClicks) {
    PointerProbe& probe = scene.AddImage(canvas.gameObject(), "Target", {0, 0}).AddComponent<PointerProbe>();
    input.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Steps(1);
    EXPECT_EQ(KeyboardStick::Direction(), (Vec2{0, 1}));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Neither a key-up nor a finger-up is sent, so only the loss of focus can release them.
    input.HandleEvent(focus);
    Steps(1);
    EXPECT_EQ(KeyboardStick::Direction(), (Vec2{0, 0}));
    // The finger never moved, yet its up brings no click; otherwise switching away could press the
    // button under it.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"down #0 800,370 @0", "up #0 800,370 @1"}));
}

}  // namespace
}  // namespace eng::test
