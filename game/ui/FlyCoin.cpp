/*
 * Carries a coin value from an origin to a target and credits it to the profile on arrival. Fly
 * stores the value and starts Flight, which waits, bursts outwards and then steers towards the
 * target, asking for its position again each frame. Landing, an early payout and being disabled
 * all end in Land, where isFlying_ decides whether the value is still owed.
 */
#include "game/ui/FlyCoin.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "game/audio/SoundManager.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"

eng::RectTransform* FlyCoin::Rect() const {
    return gameObject().GetComponent<eng::RectTransform>();
}

void FlyCoin::Fly(int32_t value, eng::Vec2 origin, eng::RectTransform* target, float delay, bool save) {
    value_ = value;
    save_ = save;
    origin_ = origin;
    target_ = target;
    isFlying_ = true;
    if (eng::RectTransform* rect = Rect()) rect->anchoredPosition = origin;
    gameObject().SetActive(true);
    StartSequence(Flight(delay));
}

// Goes through screen space because the target need not share the coin's parent. False means that
// no position could be worked out; Flight then stops steering and lands, so the coins are still
// credited.
bool FlyCoin::TargetPosition(eng::Vec2* at) const {
    eng::RectTransform* rect = Rect();
    eng::GameObject* parent = gameObject().parent();
    eng::RectTransform* parentRect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    if (!target_ || !rect || !parentRect) return false;
    eng::Vec2 screen;
    if (!target_->LocalToScreenPoint(target_->rect().center(), &screen)) return false;
    eng::Vec2 local;
    if (!parentRect->ScreenPointToLocal(screen, &local)) return false;
    // anchoredPosition is measured from the anchor, the parent's centre here.
    *at = local - parentRect->rect().center();
    return true;
}

eng::Sequence FlyCoin::Flight(float delay) {
    co_await eng::WaitRealtime(delay);
    eng::RectTransform* rect = Rect();
    if (!rect) {
        Land(true);
        co_return;
    }
    eng::Random& random = eng::Random::Current();
    const float angle = random.Range(-180.0f, 180.0f) * 3.14159265f / 180.0f;
    // A uniform radius, not a uniform area, so burst points gather towards the origin.
    const float radius = random.Range(0.0f, 1.0f) * burstRadius;
    const eng::Vec2 burst = origin_ + eng::Vec2{std::cos(angle), std::sin(angle)} * radius;
    // The burst follows the game's time scale, the homing in does not.
    for (float t = 0; t < burstDuration;) {
        t += eng::Time::Current().deltaTime();
        // Capped at 1, so a long last frame ends exactly on the burst point.
        const float k = eng::EaseValue(eng::Ease::OutQuint, std::min(1.0f, t / burstDuration));
        rect->anchoredPosition = origin_ + (burst - origin_) * k;
        co_await eng::NextFrame();
    }
    eng::Vec2 at;
    while (TargetPosition(&at) && (at - rect->anchoredPosition).Length() > landDistance) {
        const eng::Vec2 d = at - rect->anchoredPosition;
        const float step = speed * eng::Time::Current().unscaledDeltaTime();
        // The last step is cut to the distance left. At speed 1000 and a 0.016 s frame the step is
        // 16, so a coin 12 away lands on the target and does not swing past it.
        rect->anchoredPosition += d.Length() <= step ? d : d / d.Length() * step;
        co_await eng::NextFrame();
    }
    Land(true);
}

void FlyCoin::Land(bool withSound) {
    if (!isFlying_) return;
    // Cleared before the object is deactivated below, since OnDisable calls Land again; the second
    // call then returns early and the value is added once.
    isFlying_ = false;
    if (GameManager* manager = GameManager::instance()) manager->userData().AddCoin(value_, save_);
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (withSound && gamePlay && sound) sound->PlaySfx(gamePlay->data().getCoin, 0, 0.8f, false);
    gameObject().SetActive(false);
}

void FlyCoin::PayOut() {
    Land(false);
}

void FlyCoin::OnDisable() {
    Land(false);
}
