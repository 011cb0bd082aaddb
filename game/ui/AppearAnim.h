#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

enum class EAppearType : int32_t { scale = 0, move = 1, rotate = 2 };

template <>
struct eng::EnumInfo<EAppearType> {
    static constexpr std::pair<std::string_view, EAppearType> values[] = {
        {"scale", EAppearType::scale},
        {"move", EAppearType::move},
        {"rotate", EAppearType::rotate},
    };
};

// One entry of an entrance: what moves (scale, position or rotation), from
// where (startValue: the starting scale, the starting angles in degrees, or
// an offset from the rest position) and with which ease. The entrance takes
// ease, or the curve appearAC when ease is None; the exit always takes
// closeEase. Entrances and exits ignore the time scale.
//
// A copied entry starts with no running tween of its own.
struct AppearAnim {
    EAppearType appearType = EAppearType::scale;
    eng::Ease ease = eng::Ease::None;
    eng::Ease closeEase = eng::Ease::None;
    eng::AnimationCurve appearAC;
    eng::Vec3 startValue{0, 0, 1};

    static constexpr auto fields = std::tuple{
        eng::Field{"appearType", &AppearAnim::appearType}, eng::Field{"ease", &AppearAnim::ease},
        eng::Field{"closeEase", &AppearAnim::closeEase},   eng::Field{"appearAC", &AppearAnim::appearAC},
        eng::Field{"startValue", &AppearAnim::startValue},
    };

    // The tween running for this entry, if any.
    eng::TweenHandle tweener;

    AppearAnim() = default;
    AppearAnim(const AppearAnim& other) { CopySettings(other); }
    AppearAnim& operator=(const AppearAnim& other);
    // Moving keeps the tween: it is still this entry.
    AppearAnim(AppearAnim&&) noexcept = default;
    AppearAnim& operator=(AppearAnim&&) noexcept = default;

    // Kills the running tween without completing it.
    void Stop();

    // Where the object rests once shown.
    struct Rest {
        eng::Vec3 position;
        eng::Vec3 scale{1, 1, 1};
        float angle = 0;
    };

    // Puts the object where the entrance begins: the start scale or angle,
    // or the start offset added to where it is now. Interface elements
    // (with a RectTransform) move by their anchored position.
    void PrePlace(eng::Transform& transform) const;
    // Tweens from the entrance's start to the rest pose.
    void TweenIn(eng::Transform& transform, const Rest& rest, float duration);
    // Tweens from where it is to the entrance's start (origin + startValue for a move).
    void TweenOut(eng::Transform& transform, eng::Vec3 origin, float duration);

private:
    void CopySettings(const AppearAnim& other);
};
