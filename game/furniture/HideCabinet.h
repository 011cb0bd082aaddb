/*
 * Declares a hiding piece whose state is spread over three values: status_ picks the door picture,
 * hideTimeRemain holds the seconds left inside, and climbingOut_ covers the way out. The inherited
 * interacted_ spans the whole stay, from Interact until the climb-out has finished.
 */
#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"

// A wardrobe the character can climb into and hide for a limited time; some
// hold a jack-in-the-box instead.
class HideCabinet : public Furniture {
public:
    bool hasJackInside = false;
    // In seconds, counted from the moment the door has shut behind the character.
    float maxHideDuration = 5;
    // Shown at status 0, at rest; moObj at 1, while someone climbs in or out; moToangObj at 2, for
    // the jack.
    eng::Ref<eng::GameObject> dongObj;
    eng::Ref<eng::GameObject> moObj;
    eng::Ref<eng::GameObject> moToangObj;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    // Where the prompt opens; the piece's own position serves when this is unset.
    eng::Ref<eng::Transform> notifiAnchor;
    eng::Ref<eng::GameObject> jackObj;
    eng::SceneEvent onInteractEvt;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"hasJackInside", &HideCabinet::hasJackInside},
                                              eng::Field{"maxHideDuration", &HideCabinet::maxHideDuration},
                                              eng::Field{"dongObj", &HideCabinet::dongObj},
                                              eng::Field{"moObj", &HideCabinet::moObj},
                                              eng::Field{"moToangObj", &HideCabinet::moToangObj},
                                              eng::Field{"skeleton", &HideCabinet::skeleton},
                                              eng::Field{"notifiAnchor", &HideCabinet::notifiAnchor},
                                              eng::Field{"jackObj", &HideCabinet::jackObj},
                                              eng::Field{"onInteractEvt", &HideCabinet::onInteractEvt},
                                          });

    // Zero or less means no countdown is running.
    float hideTimeRemain = 0;
    int status() const { return status_; }
    void SetStatus(int value);
    bool climbingOut() const { return climbingOut_; }
    bool LettingCharacterOut() const override { return climbingOut_; }

    void Awake() override;
    void Update() override;
    void Notifi(bool value) override;
    void Interact() override;
    void Uninteract() override;
    void OutOfRange() override;
    std::string MissingContent() const override;

private:
    float Step() const;
    eng::Sequence ClimbIn();
    eng::Sequence ClimbOut();
    // -1 means no picture has been chosen yet; Awake turns it into 0.
    int status_ = -1;
    bool climbingOut_ = false;
};
