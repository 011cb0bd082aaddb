/*
 * Keeps enabled renderers in a live list that the frame walks, and stamps their draws with mask
 * and group settings just before they are queued.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderQueue.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace eng {

const std::vector<Renderer*>& Renderer::Live() {
    return LiveOf<Renderer>();
}

void Renderer::ApplyMaskAndGroup(std::span<SpriteDraw> draws) const {
    const SortingGroup* group = SortingGroup::Enclosing(gameObject());
    for (SpriteDraw& draw : draws) {
        draw.maskInteraction = maskInteraction;
        draw.sortingGroup = group;
        // Ungrouped draws keep the groupLayer and groupOrder they came with; only the group
        // pointer is overwritten, with null.
        if (!group) continue;
        draw.groupLayer = group->sortingLayer.index;
        draw.groupOrder = group->sortingOrder;
    }
}

void Renderer::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void Renderer::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
    ReleaseTextures();
}

}  // namespace eng
