#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "support/ContentFolder.h"

namespace eng::test {

// Where an element lands on the screen: pixels, origin top-left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Layout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position, size{100, 100};
};

// A live scene with canvases built in code, on a headless screen of the
// given size (the null backend's 1600 x 740 by default).
class UiScene {
public:
    explicit UiScene(int width = 1600, int height = 740) : runtime({content.Root(), "", width, height, true, 1}) {
        RegisterUiTypes();
    }

    Canvas& AddCanvas(const std::string& name, Vec2 referenceSize = {1600, 740}, float match = 0, int order = 0) {
        GameObject& object = runtime.CreateObject(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.referenceSize = referenceSize;
        canvas.matchWidthOrHeight = match;
        canvas.sortingOrder = order;
        return canvas;
    }

    GameObject& AddElement(GameObject& parent, const std::string& name, const Layout& layout) {
        GameObject& object = runtime.CreateObject(name, &parent);
        RectTransform& rt = object.AddComponent<RectTransform>();
        rt.anchorMin = layout.anchorMin;
        rt.anchorMax = layout.anchorMax;
        rt.pivot = layout.pivot;
        rt.anchoredPosition = layout.position;
        rt.sizeDelta = layout.size;
        return object;
    }
    // A centred square of `size` canvas units at `position` from the centre, with an Image.
    GameObject& AddImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size = {100, 100}) {
        Layout layout;
        layout.position = position;
        layout.size = size;
        GameObject& object = AddElement(parent, name, layout);
        object.AddComponent<Image>();
        return object;
    }

    static PixelRect ScreenRect(const RectTransform& rt) {
        const UiRect r = rt.rect();
        Vec2 topLeft, bottomRight;
        rt.LocalToScreenPoint({r.min.x, r.max().y}, &topLeft);
        rt.LocalToScreenPoint({r.max().x, r.min.y}, &bottomRight);
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    ContentFolder content;
    Runtime runtime;
};

}  // namespace eng::test
