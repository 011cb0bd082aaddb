#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

std::vector<Renderer*>& Renderer::LiveList() {
    static std::vector<Renderer*> live;
    return live;
}

const std::vector<Renderer*>& Renderer::Live() { return LiveList(); }

void Renderer::OnEnable() { LiveList().push_back(this); }

void Renderer::OnDisable() {
    auto& live = LiveList();
    auto it = std::find(live.begin(), live.end(), this);
    if (it != live.end()) live.erase(it);
}

}  // namespace eng
