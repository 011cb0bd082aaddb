/*
 * Checks which control a pointer press reaches and which events follow until the release.
 * Recorders attached to images write "tag.event" lines into one log owned by the fixture, so a
 * single comparison covers both the receivers and the order across controls. Tests feed screen
 * points to the event system by hand and call BeginFrame where the end of a frame matters, since a
 * released pointer is still remembered until then.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace eng::test {
namespace {

using Log = std::vector<std::string>;

// Writes each pointer event it receives to a shared log, and keeps the drag data as well so that
// deltas and press positions can be checked afterwards.
class Recorder : public PointerHandler {
public:
    // Not owned, and dereferenced on each event without a check, so it must be set before the
    // first press; Handle() does that.
    Log* log = nullptr;
    std::string tag;
    std::vector<PointerEventData> drags;

    void OnPointerDown(const PointerEventData&) override { Add("down"); }
    void OnPointerUp(const PointerEventData&) override { Add("up"); }
    void OnPointerClick(const PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(const PointerEventData& data) override {
        Add("drag");
        drags.push_back(data);
    }
    void OnEndDrag(const PointerEventData&) override { Add("endDrag"); }

private:
    void Add(const char* what) { log->push_back(tag + "." + what); }
};

// Screen centre is (800, 370); canvas units are pixels here.
class EventDispatch : public testing::Test {
protected:
    Recorder& Handle(GameObject& object, const std::string& tag) {
        Recorder& r = object.AddComponent<Recorder>();
        r.log = &log;
        r.tag = tag;
        return r;
    }
    // A handler with its own image, centred at `position` from the screen centre.
    Recorder& AddControl(GameObject& parent, const std::string& tag, Vec2 position, Vec2 size = {100, 100}) {
        return Handle(scene.AddImage(parent, tag, position, size), tag);
    }
    // What a press and release at one point reaches.
    std::string PressedAt(Vec2 p) {
        log.clear();
        events.PointerDown(0, p);
        events.PointerUp(0, p);
        events.BeginFrame();
        // The part before the dot of the first entry names the receiver: "Child.down" gives
        // "Child". An empty log means no recorder heard the press.
        return log.empty() ? "nothing" : log.front().substr(0, log.front().find('.'));
    }

    UiScene scene;
    EventSystem events;
    Log log;
};

TEST_F(EventDispatch, ThePressGoesToTheTopmostRaycastTargetsNearestHandler) {
    // Enabled first but sorted above the other canvas.
    Canvas& top = scene.AddCanvas("Top", {1600, 740}, 0, 1);
    // Created second but with the lower sortingOrder, so creation order alone would give the wrong
    // answer where UnderTop and TopCanvas share the same spot.
    Canvas& main = scene.AddCanvas("Main", {1600, 740}, 0, 0);
    AddControl(top.gameObject(), "TopCanvas", {-600, 0});
    AddControl(main.gameObject(), "UnderTop", {-600, 0});

    GameObject& panel = scene.AddImage(main.gameObject(), "Panel", {0, 0}, {600, 300});
    Handle(panel, "Panel");
    AddControl(panel, "Child", {-200, 0});
    AddControl(main.gameObject(), "LaterSibling", {250, 0});  // overlaps the panel's right part
    // No handler of its own: the press goes up to the panel.
    scene.AddImage(panel, "Icon", {0, 100}, {50, 50});
    // Not raycast targets: an image that lets the pointer through, an inactive control.
    scene.AddImage(main.gameObject(), "Glass", {-200, 0}, {100, 100}).GetComponent<Image>()->raycastTarget = false;
    AddControl(main.gameObject(), "Inactive", {0, -100}).gameObject().SetActive(false);

    // Canvas y points up and screen y down: Icon at {0, 100} is pressed at y 270, the inactive
    // control at {0, -100} at y 470. The panel covers x 500..1100 and y 220..520, so {1500, 100}
    // misses it. Glass lies exactly over Child and was added later, yet {600, 370} must still
    // reach Child.
    const std::pair<Vec2, const char*> cases[] = {
        {{200, 370}, "TopCanvas"},     {{600, 370}, "Child"}, {{800, 420}, "Panel"},
        {{1050, 370}, "LaterSibling"}, {{800, 270}, "Panel"},  // through Icon
        {{800, 470}, "Panel"},                                 // the inactive control is not hit
        {{1500, 100}, "nothing"},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(PressedAt(point), expected) << point.x << "," << point.y;
}

TEST_F(EventDispatch, DragsAndTheReleaseGoToThePressedControlWherever) {
    Canvas& canvas = scene.AddCanvas("Canvas");
    Recorder& a = AddControl(canvas.gameObject(), "A", {-200, 0});
    AddControl(canvas.gameObject(), "B", {200, 0});

    events.PointerDown(0, {600, 370});
    // Logs nothing, but still counts as the pointer's last position for the next delta.
    events.PointerMove(0, {603, 371});   // within the drag threshold
    events.PointerMove(0, {1000, 370});  // over B
    events.PointerMove(0, {1010, 380});
    events.PointerUp(0, {1010, 380});
    EXPECT_EQ(log, (Log{"A.down", "A.beginDrag", "A.drag", "A.drag", "A.up", "A.endDrag"}))
        << "released over another control: no click";
    ASSERT_EQ(a.drags.size(), 2u);
    // Measured from the swallowed move at {603, 371}, not from the press: 1000 - 603 = 397 and 370
    // - 371 = -1. The press point would have given {400, 0}.
    EXPECT_EQ(a.drags[0].delta, (Vec2{397, -1}));
    EXPECT_EQ(a.drags[1].delta, (Vec2{10, 10}));
    EXPECT_EQ(a.drags[1].pressPosition, (Vec2{600, 370}));
    EXPECT_EQ(a.drags[1].pointerId, 0);
}

TEST_F(EventDispatch, AClickNeedsTheReleaseOverThePressedControl) {
    Canvas& canvas = scene.AddCanvas("Canvas");
    AddControl(canvas.gameObject(), "A", {-200, 0});
    AddControl(canvas.gameObject(), "B", {200, 0});
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // moves between the press on A and the release
        bool clicked;
    };
    // A covers x 550..650 and y 320..420. The second case leaves A for B and returns to {590,
    // 380}: what counts is where the release lands, so having dragged does not cancel the click.
    const Case cases[] = {
        {"ReleasedOnIt", {{610, 360}}, true},
        {"DraggedOffAndBack", {{1000, 370}, {590, 380}}, true},
        {"ReleasedOverAnother", {{1000, 370}}, false},
        {"ReleasedOverNothing", {{800, 700}}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        events.PointerDown(kMousePointerId, {600, 370});
        for (const Vec2 p : c.path)
            events.PointerMove(kMousePointerId, p);
        // Releases at the last point moved to, so the release adds no movement of its own.
        events.PointerUp(kMousePointerId, c.path.back());
        events.BeginFrame();
        const bool clicked = std::find(log.begin(), log.end(), "A.click") != log.end();
        EXPECT_EQ(clicked, c.clicked) << c.name;
        // B must stay silent even when the pointer is dragged over it or let go there. The tags
        // are single letters, so the first character identifies the control.
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s[0] == 'B'; }), 0) << c.name;
    }
}

TEST_F(EventDispatch, CanvasGroupsLetThePointerThroughOrKeepControlsStill) {
    Canvas& canvas = scene.AddCanvas("Canvas");
    // Lies behind the button and the curtain and is the sole recorder here, so any press that
    // slips through shows up as "Behind".
    AddControl(canvas.gameObject(), "Behind", {0, 0}, {400, 400});
    GameObject& panel = scene.runtime.CreateObject("Panel", &canvas.gameObject());
    CanvasGroup& panelGroup = panel.AddComponent<CanvasGroup>();
    Button& button = scene.AddImage(panel, "Button", {0, 0}).AddComponent<Button>();
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });
    // Has an image but no handler. Added last, it is drawn over the button and is the first thing
    // a press meets.
    GameObject& curtain = scene.AddImage(canvas.gameObject(), "Curtain", {0, 0}, {400, 400});
    CanvasGroup& curtainGroup = curtain.AddComponent<CanvasGroup>();

    curtainGroup.blocksRaycasts = false;
    EXPECT_EQ(PressedAt({800, 370}), "nothing") << "only the button's own events, no recorder";
    EXPECT_EQ(clicks, 1) << "the see-through curtain lets the press reach the button";

    curtainGroup.blocksRaycasts = true;
    PressedAt({800, 370});
    EXPECT_EQ(clicks, 1) << "the curtain takes the press";
    events.PointerDown(3, {800, 370});
    // Being over the UI does not depend on a handler: the curtain has none and still counts.
    EXPECT_TRUE(events.IsPointerOverUI(3));
    EXPECT_FALSE(events.IsPointerOverUI(4)) << "an unknown pointer is over nothing";
    events.PointerUp(3, {800, 370});
    EXPECT_TRUE(events.IsPointerOverUI(3)) << "where it let go, until the next frame";
    events.BeginFrame();
    EXPECT_FALSE(events.IsPointerOverUI(3));

    curtain.SetActive(false);
    // With the curtain inactive the button is on top again. Unlike blocksRaycasts = false,
    // interactable = false leaves it in the way of the press, so Behind hears nothing.
    panelGroup.interactable = false;
    EXPECT_EQ(PressedAt({800, 370}), "nothing") << "a locked button still keeps the press from what is behind";
    EXPECT_EQ(clicks, 1) << "but does nothing with it";
    // The group's interactable flag is still false here; disabling the component is enough to make
    // it stop counting.
    panelGroup.SetEnabled(false);
    PressedAt({800, 370});
    EXPECT_EQ(clicks, 2) << "a disabled group does nothing";
}

TEST_F(EventDispatch, EachFingerIsItsOwnPointer) {
    Canvas& canvas = scene.AddCanvas("Canvas");
    Recorder& a = AddControl(canvas.gameObject(), "A", {-200, 0});
    AddControl(canvas.gameObject(), "B", {200, 0});
    // The two presses overlap in time, and the events of both pointers are interleaved to show
    // that neither disturbs the other's pressed control or drag.
    events.PointerDown(0, {600, 370});
    events.PointerDown(1, {1000, 370});
    events.PointerMove(0, {650, 370});
    events.PointerUp(1, {1000, 370});
    events.PointerMove(0, {600, 370});
    events.PointerUp(0, {600, 370});
    // Pointer 1 never moves, so B gets a plain click. Pointer 0 drags 50 pixels and comes back, so
    // A gets both a click and an endDrag, in the order up, click, endDrag.
    EXPECT_EQ(log, (Log{"A.down", "B.down", "A.beginDrag", "A.drag", "B.up", "B.click", "A.drag", "A.up", "A.click",
                        "A.endDrag"}));
    EXPECT_EQ(a.drags.back().pointerId, 0);
    // The pressed handler is cleared by the release itself, without waiting for BeginFrame.
    EXPECT_EQ(events.PressedHandler(0), nullptr);
}

TEST_F(EventDispatch, AHandlerDestroyedMidPressHearsNothingMore) {
    Canvas& canvas = scene.AddCanvas("Canvas");
    Recorder& a = AddControl(canvas.gameObject(), "A", {0, 0});
    events.PointerDown(0, {800, 370});
    EXPECT_EQ(events.PressedHandler(0), &a);
    // `a` is not touched after this; the outcome is read from the log, which the fixture owns and
    // which outlives the control.
    scene.runtime.Destroy(&a.gameObject());
    scene.runtime.Step(0);
    // 100 pixels from the press is far enough to start a drag, so a live handler would have logged
    // beginDrag, drag, up and endDrag.
    events.PointerMove(0, {900, 370});
    events.PointerUp(0, {900, 370});
    EXPECT_EQ(log, (Log{"A.down"}));
}

}  // namespace
}  // namespace eng::test
