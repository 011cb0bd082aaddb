/*
 * Places and tweens a transform for one entrance or exit, choosing the property by appearType.
 * PrePlace sets the starting pose, TweenIn runs from there to the rest pose, and TweenOut goes
 * back to the starting pose. The running tween is held in tweener, which both tween methods stop
 * before they start another.
 */
#include "game/ui/AppearAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

eng::RectTransform* RectOf(eng::Transform& transform) {
    return transform.gameObject().GetComponent<eng::RectTransform>();
}

// PositionOf, PlaceAt and MoveTo must all choose the same space, or an offset read as an anchored
// position would be applied to a local one.
eng::Vec3 PositionOf(eng::Transform& transform) {
    if (const eng::RectTransform* rect = RectOf(transform)) return rect->anchoredPosition;
    return transform.localPosition;
}

void PlaceAt(eng::Transform& transform, eng::Vec3 position) {
    if (eng::RectTransform* rect = RectOf(transform)) {
        rect->anchoredPosition = position.xy();
    } else {
        transform.localPosition = position;
    }
}

eng::TweenHandle MoveTo(eng::Transform& transform, eng::Vec3 position, float duration) {
    if (eng::RectTransform* rect = RectOf(transform)) return eng::Tween::AnchorPos(*rect, position.xy(), duration);
    return eng::Tween::LocalMove(transform, position, duration);
}

}  // namespace

AppearAnim& AppearAnim::operator=(const AppearAnim& other) {
    // Only settings change; a tween already running on this entry carries on.
    if (this != &other) CopySettings(other);
    return *this;
}

void AppearAnim::CopySettings(const AppearAnim& other) {
    // Walks the fields tuple, so a setting listed there is copied without further code, while
    // tweener is left out because it is not listed.
    eng::ForEachField<AppearAnim>([&](const auto& field) { this->*(field.member) = other.*(field.member); });
}

void AppearAnim::Stop() {
    tweener.Kill();
}

void AppearAnim::PrePlace(eng::Transform& transform) const {
    switch (appearType) {
        case EAppearType::scale:
            transform.localScale = startValue;
            break;
        case EAppearType::rotate:
            transform.localRotation = startValue.z;
            break;
        case EAppearType::move:
            // Relative to the current position, so a second call shifts again: x 100 with a
            // startValue x of -50 gives 50, then 0.
            PlaceAt(transform, PositionOf(transform) + startValue);
            break;
    }
}

void AppearAnim::TweenIn(eng::Transform& transform, const Rest& rest, float duration) {
    // A new tween replaces this entry's last one rather than fighting it.
    Stop();
    switch (appearType) {
        case EAppearType::scale:
            transform.localScale = startValue;
            tweener = eng::Tween::Scale(transform, rest.scale, duration);
            break;
        case EAppearType::rotate:
            transform.localRotation = startValue.z;
            tweener = eng::Tween::LocalRotate(transform, rest.angle, duration);
            break;
        case EAppearType::move:
            // Unlike scale and rotation, a move sets no start here: it runs from wherever the
            // object is, so PrePlace must have offset it beforehand.
            tweener = MoveTo(transform, rest.position, duration);
            break;
    }
    tweener.SetEase(ease, appearAC).SetUpdate(true);
}

void AppearAnim::TweenOut(eng::Transform& transform, eng::Vec3 origin, float duration) {
    Stop();
    switch (appearType) {
        case EAppearType::scale:
            tweener = eng::Tween::Scale(transform, startValue, duration);
            break;
        case EAppearType::rotate:
            tweener = eng::Tween::LocalRotate(transform, startValue.z, duration);
            break;
        case EAppearType::move:
            // Measured from origin, not from the current position, so an exit that interrupts an
            // entrance still ends in the same place.
            tweener = MoveTo(transform, origin + startValue, duration);
            break;
    }
    tweener.SetEase(closeEase).SetUpdate(true);
}
