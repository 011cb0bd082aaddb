/*
 * Keeps the enabled ambient lights in the live registry, so that the active one is simply the
 * first entry and needs no scene search.
 */
#include "engine/render/AmbientLight.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace eng {

AmbientLight* AmbientLight::Active() {
    const std::vector<AmbientLight*>& live = LiveOf<AmbientLight>();
    return live.empty() ? nullptr : live.front();
}

void AmbientLight::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void AmbientLight::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

}  // namespace eng
