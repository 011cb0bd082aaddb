#pragma once
#include <cmath>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneEvent.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AppearAnim.h"
#include "game/ui/UiAnimationTypes.h"
#include "support/ContentFolder.h"

// A bare headless runtime (frames of 1/60 s) with the tween stage, for the
// interface animation behaviours built in code.
class UiAnimationScene {
public:
    UiAnimationScene() {
        eng::RegisterEngineTypes();
        RegisterUiAnimationTypes();
        runtime.AddSystem(eng::FrameStage::Tweens, &tweens);
    }
    ~UiAnimationScene() { runtime.RemoveSystem(&tweens); }

    // Inactive, so that components added now wake only once it is set up.
    eng::GameObject& Inactive(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject& object = runtime.CreateObject(name, parent);
        object.SetActive(false);
        return object;
    }
    // An interface element at rest at (x, y).
    eng::GameObject& Element(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
        eng::GameObject& object = Inactive(name, parent);
        object.AddComponent<eng::RectTransform>().anchoredPosition = at;
        return object;
    }
    // A flag object that a scene event switches on.
    eng::GameObject& Flag(const std::string& name) {
        eng::GameObject& flag = runtime.CreateObject(name);
        flag.SetActive(false);
        return flag;
    }
    static void WireTo(eng::SceneEvent& event, eng::GameObject& flag) {
        event.calls.push_back({eng::Ref<eng::GameObject>(&flag), "SetActive", true});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Step(0);
    }
    void Seconds(float s) { Frames(int(std::lround(s * 60))); }

    static AppearAnim Entry(EAppearType type, eng::Vec3 start, eng::Ease ease = eng::Ease::Linear) {
        AppearAnim anim;
        anim.appearType = type;
        anim.startValue = start;
        anim.ease = ease;
        anim.closeEase = eng::Ease::Linear;
        return anim;
    }

    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    eng::TweenSystem tweens;
};
