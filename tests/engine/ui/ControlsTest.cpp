/*
 * Drives a button, a toggle and a slider on a 1600 x 740 canvas shown 1:1, then loads a small
 * interface from prefab JSON. The fixture's event system turns screen points into presses on the
 * scene's controls, and callbacks append to local vectors that the checks read back in order. The
 * loading test uses a scene of its own, because it first has to write a sprite, a font and a
 * prefab into that scene's content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/AssetLibrary.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTree.h"

namespace eng::test {
namespace {

class Controls : public testing::Test {
protected:
    void Tap(Vec2 p) {
        events.PointerDown(0, p);
        events.PointerUp(0, p);
        events.BeginFrame();
    }
    UiScene scene;
    EventSystem events;
    // Built by calling into `scene`, so it must stay declared below it: members are initialised in
    // declaration order.
    Canvas& canvas = scene.AddCanvas("Canvas");
};

TEST_F(Controls, AButtonFiresOnlyWhileInteractableAndPairsItsUps) {
    Button& button = scene.AddImage(canvas.gameObject(), "Button", {0, 0}).AddComponent<Button>();
    std::vector<std::string> heard;
    button.pointerDown.Add([&] { heard.push_back("down"); });
    button.pointerUp.Add([&] { heard.push_back("up"); });
    button.clicked.Add([&] { heard.push_back("click"); });

    // Press() runs the whole sequence without a pointer, and the click comes after the up.
    button.Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    heard.clear();
    button.interactable = false;
    // A default AddImage square at {0, 0} covers x 750..850 and y 320..420, so this tap lands on
    // the button and it is the lock that silences it.
    Tap({800, 370});
    EXPECT_TRUE(heard.empty());

    button.interactable = true;
    events.PointerDown(0, {800, 370});
    button.interactable = false;  // locked while held: the up still comes, the click does not
    events.PointerUp(0, {800, 370});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Controls, AToggleFlipsOnClickAndShowsItsMarkOnlyWhenOn) {
    GameObject& object = scene.AddImage(canvas.gameObject(), "Toggle", {0, 0});
    GameObject& mark = scene.runtime.CreateObject("Mark", &object);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> values;
    toggle.valueChanged.Add([&](bool on) { values.push_back(on); });

    // Fixes the starting state and hides the mark without a callback, so `values` later holds just
    // what the two taps reported.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.activeSelf());
    Tap({800, 370});
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(mark.activeSelf());
    Tap({800, 370});
    toggle.SetIsOn(false);  // no change: no notice
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(Controls, ASliderFollowsThePointerAlongItsRect) {
    // 400 units wide around the centre: x 600..1000 on the screen.
    GameObject& object = scene.AddImage(canvas.gameObject(), "Slider", {0, 0}, {400, 40});
    // sizeDelta is zero and both anchors start at x 0, so the fill's width comes from anchorMax.x
    // alone: 0.3 there covers 30% of the slider.
    GameObject& fill = scene.AddElement(object, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    Slider& slider = object.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    std::vector<float> values;
    slider.valueChanged.Add([&](float v) { values.push_back(v); });

    // (700 - 600) / 400 = 0.25: the press itself sets the value, before any move.
    events.PointerDown(0, {700, 370});
    EXPECT_FLOAT_EQ(slider.value, 0.25f);
    // (702 - 600) / 400 = 0.255. The rect spans y 350..390, so y 500 is well off it, yet the value
    // still follows x.
    events.PointerMove(0, {702, 500});  // drags count from the first move, off the rect too
    EXPECT_FLOAT_EQ(slider.value, 0.255f);
    events.PointerMove(0, {1300, 370});
    events.PointerUp(0, {1300, 370});
    EXPECT_FLOAT_EQ(slider.value, 1) << "clamped to the range";
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1);
    // The press and the two moves report one value apiece; the release at the last point adds
    // none.
    EXPECT_EQ(values.size(), 3u);

    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // 133 / 400 * 10 = 3.325, rounded to 3. The fill shows the rounded value, 3 / 10, and not the
    // raw pointer position.
    events.PointerDown(0, {733, 370});  // a third of the way: 3.3
    EXPECT_FLOAT_EQ(slider.value, 3);
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.3f);
}

TEST(UiLoading, InterfacePrefabsLoadWithTheirFieldsAndWiring) {
    UiScene scene;
    scene.content.Write(
        "sprites/ui/button.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80"><rect width="200" height="80" fill="#fff"/></svg>)");
    // copy_file does not create missing directories, so the folder has to exist first.
    std::filesystem::create_directories(scene.content.Root() + "/fonts");
    std::filesystem::copy_file(std::string(GAME_CONTENT_DIR) + "/fonts/DejaVuSans.ttf",
                               scene.content.Root() + "/fonts/Test.ttf");
    // Play and Label are siblings under Panel, so the onClick target "../Label" steps up from Play
    // to Panel and down again.
    scene.content.Write("prefabs/hud.json", R"({
        "name": "Hud", "components": [{"type": "Canvas", "referenceSize": [1600, 740], "matchWidthOrHeight": 0, "sortingOrder": 2}],
        "children": [
          {"name": "Panel", "components": [{"type": "CanvasGroup", "alpha": 0.5}],
           "children": [
            {"name": "Play", "components": [
              {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
               "anchoredPosition": [-20, 20], "sizeDelta": [200, 80]},
              {"type": "Image", "sprite": "sprites/ui/button", "color": "#ff0000", "preserveAspect": true},
              {"type": "Button", "shortcut": "play", "onClick": [{"target": "../Label", "call": "SetActive", "arg": false}]}]},
            {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]},
              {"type": "Text", "text": "<color=green>Go</color>", "font": "fonts/Test", "fontSize": 30, "alignment": "UpperLeft"}]}]}
        ]})");
    GameObject& hud = scene.runtime.Instantiate(scene.runtime.assets().Prefab("prefabs/hud"));
    GameObject* play = hud.FindPath("Panel/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(hud.GetComponent<Canvas>()->sortingOrder, 2);
    EXPECT_EQ(play->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    // The 200 x 80 pixel sprite measures 2 x 0.8, which is 100 pixels to a unit.
    EXPECT_EQ(play->GetComponent<Image>()->sprite.size, (Vec2{2, 0.8f}));
    EXPECT_EQ(hud.FindPath("Panel/Label")->GetComponent<Text>()->alignment, TextAnchor::UpperLeft);
    // Anchor and pivot are both the bottom-right corner: the right edge sits 20 in from 1600 and
    // the left edge 200 further, at 1380.
    EXPECT_EQ(UiScene::ScreenRect(*play->GetComponent<RectTransform>()).x, 1600 - 20 - 200);
    // Play sets no alpha itself; the 0.5 comes down from the CanvasGroup on Panel.
    EXPECT_FLOAT_EQ(UiTree::NodeOf(*play, Canvas::ScreenSize())->alpha, 0.5f);

    play->GetComponent<Button>()->Press();
    EXPECT_FALSE(hud.FindPath("Panel/Label")->activeSelf()) << "the click's wiring ran";
}

}  // namespace
}  // namespace eng::test
