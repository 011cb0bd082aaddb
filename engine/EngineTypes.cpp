/*
 * Gathers the engine's component registrations into one call, some made here directly and the rest
 * through the register function of each module.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TriggerRelay.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiTypes.h"

namespace eng {

// Nothing here guards against a second call; that it does no harm rests on the functions called.
void RegisterEngineTypes() {
    // render
    RegisterComponent<Camera>("Camera");
    // The name is passed apart from the type, so renaming the class leaves it unchanged.
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TextRenderer>("TextRenderer");
    RegisterMaskTypes();
    RegisterLightTypes();
    // nav
    RegisterNavTypes();
    // ui
    RegisterUiTypes();
    // physics, audio, animation
    RegisterPhysicsTypes();
    RegisterComponent<TriggerRelay>("TriggerRelay");
    RegisterAudioTypes();
    RegisterAnimTypes();
    RegisterParticleTypes();
}

}  // namespace eng
