#include "engine/render/AmbientLight.h"

#include <algorithm>

namespace eng {

std::vector<AmbientLight*>& AmbientLight::LiveList() {
    static std::vector<AmbientLight*> live;
    return live;
}

AmbientLight* AmbientLight::Active() {
    return LiveList().empty() ? nullptr : LiveList().front();
}

void AmbientLight::OnEnable() {
    LiveList().push_back(this);
}

void AmbientLight::OnDisable() {
    std::erase(LiveList(), this);
}

}  // namespace eng
