#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// Makes every renderer on its object and below it sort as one unit: the
// group's layer and order place the whole unit among the other renderers,
// and the renderers' own layers and orders only order them within it. The
// nearest enabled group above a renderer wins.
class SortingGroup : public Behaviour {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    static constexpr auto fields = std::tuple{
        Field{"sortingLayer", &SortingGroup::sortingLayer},
        Field{"sortingOrder", &SortingGroup::sortingOrder},
    };

    void OnEnable() override;
    void OnDisable() override;

    // The nearest enabled group on `object` or its ancestors; null for none.
    // Free while no group is enabled anywhere.
    static const SortingGroup* Enclosing(const GameObject& object);

private:
    static int& EnabledCount();
};

}  // namespace eng
