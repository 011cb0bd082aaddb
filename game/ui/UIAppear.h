#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/AppearAnim.h"

// The entrance and exit of an interface element. Enabling it plays the
// entrance: every entry pre-placed and, after appearDelay, tweened to rest
// over duration while the canvas group fades in (at once, or over the first
// half with fading). The exit tweens the entries back over closeDuration
// and fades out (at once without fading). Everything runs in real time with
// tweens that ignore the time scale, so panels animate while the game is
// paused. It changes only the canvas group's alpha, never what takes input.
class UIAppear : public eng::Behaviour {
public:
    float appearDelay = 0;
    float duration = 0.5f;
    float closeDuration = 0;
    bool fading = false;
    std::vector<AppearAnim> anims;
    // The object's own group; taken (or added) on creation when not given.
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::SceneEvent onStartEvt;
    eng::SceneEvent onFinishEvt;

    static constexpr auto fields = std::tuple{
        eng::Field{"appearDelay", &UIAppear::appearDelay},
        eng::Field{"duration", &UIAppear::duration},
        eng::Field{"closeDuration", &UIAppear::closeDuration},
        eng::Field{"fading", &UIAppear::fading},
        eng::Field{"anims", &UIAppear::anims},
        eng::Field{"canvasGroup", &UIAppear::canvasGroup},
        eng::Field{"onStartEvt", &UIAppear::onStartEvt},
        eng::Field{"onFinishEvt", &UIAppear::onFinishEvt},
    };

    // The rest position (the anchored position of an interface element),
    // taken on creation.
    eng::Vec3 originPos;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Activates the object if needed and plays the entrance; the callback
    // runs appearedCallbackDelay seconds after it has finished.
    void Appear(std::function<void()> appearedCallback = nullptr, float appearedCallbackDelay = 0);
    // On an active object: stops its sequences and plays the exit now.
    void _Close(bool disable);
    // The same after `delay` seconds, then the callback. On an inactive
    // object nothing happens and the callback is never called.
    void Close(std::function<void()> onClosedCallback, bool disable, float delay);
    void SetAnims(std::vector<AppearAnim> newAnims);
    void ChangePos(eng::Vec2 localPos) { originPos = {localPos.x, localPos.y, 0}; }

private:
    eng::Sequence Appearing(std::function<void()> appearedCallback, float appearedCallbackDelay);
    eng::Sequence Closing(std::function<void()> onClosedCallback, bool disable, float delay);
    // Moves the alpha towards target by speed per real second, each frame for `seconds`.
    eng::Sequence FadeFor(float target, float speed, float seconds);
    float Alpha() const;
    void SetAlpha(float alpha);
    void Track(eng::SequenceHandle handle);
    void StopSequences();
    void StopAnims();

    std::vector<eng::SequenceHandle> sequences_;
    bool activating_ = false;  // Appear is activating the object and plays the entrance itself
};
