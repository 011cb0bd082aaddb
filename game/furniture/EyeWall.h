#pragma once
#include "game/furniture/Furniture.h"

// An eye painted on the wall whose pupil follows the character about its
// room, swelling a little as the character walks away. It is never offered
// to the player.
class EyeWall : public Furniture {
public:
    float radius = 0.1f;
    float xRatio = 2;
    eng::Ref<eng::Transform> ball;

    static constexpr auto fields = std::tuple_cat(Furniture::fields, std::tuple{
                                                                         eng::Field{"radius", &EyeWall::radius},
                                                                         eng::Field{"xRatio", &EyeWall::xRatio},
                                                                         eng::Field{"ball", &EyeWall::ball},
                                                                     });

    eng::Vec2 localPos;
    eng::Vec2 dir;
    float scaleRatio = 1;

    void Awake() override;
    void Update() override;
    bool CanInteract() override { return false; }
    void Notifi(bool) override {}
    void Interact() override {}

private:
    // The room it hangs in, for an eye the room does not list among its furniture.
    eng::Ref<Room> ownRoom_;
};
