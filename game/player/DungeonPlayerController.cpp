/*
 * Moves its object with W, A, S and D, at a pace independent of the frame rate.
 */
#include "game/player/DungeonPlayerController.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void DungeonPlayerController::Update() {
    const float step = speed * eng::Time::Current().deltaTime();
    eng::Vec3 p = transform().localPosition;
    // The keys are tested separately, so opposite ones cancel out and W with D moves a full step
    // on both axes.
    if (eng::Keyboard::IsDown(SDL_SCANCODE_W)) p.y += step;
    if (eng::Keyboard::IsDown(SDL_SCANCODE_S)) p.y -= step;
    if (eng::Keyboard::IsDown(SDL_SCANCODE_A)) p.x -= step;
    if (eng::Keyboard::IsDown(SDL_SCANCODE_D)) p.x += step;
    transform().localPosition = p;
}
