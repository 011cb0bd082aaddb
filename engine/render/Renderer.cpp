#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderQueue.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::vector<Renderer*>& Renderer::LiveList() {
    static std::vector<Renderer*> live;
    return live;
}

const std::vector<Renderer*>& Renderer::Live() {
    return LiveList();
}

void Renderer::ApplyMaskAndGroup(std::span<SpriteDraw> draws) const {
    const SortingGroup* group = SortingGroup::Enclosing(gameObject());
    for (SpriteDraw& draw : draws) {
        draw.maskInteraction = maskInteraction;
        draw.sortingGroup = group;
        if (!group) continue;
        draw.groupLayer = group->sortingLayer.index;
        draw.groupOrder = group->sortingOrder;
    }
}

void Renderer::OnEnable() {
    LiveList().push_back(this);
}

void Renderer::OnDisable() {
    auto& live = LiveList();
    auto it = std::find(live.begin(), live.end(), this);
    if (it != live.end()) live.erase(it);
}

}  // namespace eng
