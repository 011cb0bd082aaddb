/*
 * Each frame the object's height becomes its renderer's draw order, negated so that a lower object
 * gets the larger number.
 */
#pragma once
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

// What stands lower on the screen is drawn in front.
class SortingOrderByY : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    int32_t sortingOrder = 0;

    void Start() override { renderer_ = gameObject().GetComponent<eng::Renderer>(); }
    void Update() override {
        // Ten steps per unit, cut toward zero: y 1.57 gives -15 and y -2.35 gives 23, so objects
        // nearly level can tie.
        sortingOrder = -int32_t(transform().position().y * 10);
        if (renderer_) renderer_->sortingOrder = sortingOrder;
    }

private:
    eng::Ref<eng::Renderer> renderer_;
};
