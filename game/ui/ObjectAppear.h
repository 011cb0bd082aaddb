#pragma once
#include <functional>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneEvent.h"
#include "game/ui/AppearAnim.h"

// The entrance of a world object drawn by a sprite: the entries pre-placed
// and, after the delay (fixed, or drawn from [0, appearDelay] with
// randomDelay), tweened to rest while the sprite fades back to its own
// alpha. Waits and entry tweens run in real time; the sprite's fade follows
// the time scale. There is no exit.
class ObjectAppear : public eng::Behaviour {
public:
    float appearDelay = 0;
    float duration = 0.5f;
    bool randomDelay = false;
    bool fading = false;
    bool playOnAwake = true;
    // The object's own sprite; taken on creation when not given (may be none).
    eng::Ref<eng::SpriteRenderer> sr;
    std::vector<AppearAnim> anims;
    eng::Vec3 scaleTarget{1, 1, 1};
    eng::SceneEvent onStartEvt;
    eng::SceneEvent onFinishEvt;

    static constexpr auto fields = std::tuple{
        eng::Field{"appearDelay", &ObjectAppear::appearDelay},
        eng::Field{"duration", &ObjectAppear::duration},
        eng::Field{"randomDelay", &ObjectAppear::randomDelay},
        eng::Field{"fading", &ObjectAppear::fading},
        eng::Field{"playOnAwake", &ObjectAppear::playOnAwake},
        eng::Field{"sr", &ObjectAppear::sr},
        eng::Field{"anims", &ObjectAppear::anims},
        eng::Field{"scaleTarget", &ObjectAppear::scaleTarget},
        eng::Field{"onStartEvt", &ObjectAppear::onStartEvt},
        eng::Field{"onFinishEvt", &ObjectAppear::onFinishEvt},
    };

    // The rest pose and the sprite's own alpha, taken on creation.
    eng::Vec3 originPos;
    eng::Vec3 originAngles;
    float originAlpha = 1;
    // The running entrance, so that a new one stops it.
    eng::SequenceHandle apr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Activates the object if needed and (re)starts the entrance; the
    // callback runs appearedCallbackDelay seconds after it has finished.
    void Appear(std::function<void()> appearedCallback = nullptr, float appearedCallbackDelay = 0);
    void SetAnims(std::vector<AppearAnim> newAnims);
    void ChangePos(eng::Vec2 localPos) { originPos = {localPos.x, localPos.y, 0}; }

private:
    eng::Sequence Appearing(float delay, std::function<void()> appearedCallback, float appearedCallbackDelay);
    void StopEntrance();

    eng::TweenHandle fade_;
    bool activating_ = false;  // Appear is activating the object and plays the entrance itself
};
