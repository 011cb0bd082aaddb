/*
 * Settles which manager survives, fits the camera and the resolution to the screen, then loads the
 * profile. Every profile save goes through the callback wired here.
 */
#include "game/world/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"

float GameManager::CamRatioFor(int screenWidth, int screenHeight) {
    // A 16:9 screen gives 1 and a 4:3 screen 1.333; the camera's half height grows from 5.4 to
    // 7.2, which keeps its half width at 9.6.
    return 1.7777778f / (float(screenWidth) / float(screenHeight));
}

void GameManager::Awake() {
    eng::Runtime& runtime = eng::Runtime::Current();
    // A second visit of the start-up scene keeps the first manager and its profile.
    if (instance() != this) {
        runtime.Destroy(&gameObject());
        return;
    }
    runtime.DontDestroyOnLoad(gameObject());

    eng::Screen& screen = runtime.screen();
    camRatio_ = CamRatioFor(screen.width, screen.height);
    if (eng::Camera* camera = eng::Camera::main()) camera->orthographicSize = camRatio_ * 5.4f;
    const int width = int(float(screen.width) / float(screen.height) * 1080.0f);
    screen.SetResolution(width, 1080, eng::FullScreenMode::ExclusiveFullScreen);
    screen.targetFrameRate = 60;

    LoadProfile();
}

void GameManager::WireProfile() {
    userData_.Wire(
        {&onCoinChanged, &onVitaminChanged, &onLockpickChanged, &onFlashlightChanged, [](const UserData& data) {
             eng::Runtime::Current().storage().profiles().Save(data.ToRecord(), UserData::kKey);
         }});
}

void GameManager::LoadProfile() {
    userData_ = UserData::LoadOrCreate(eng::Runtime::Current().storage().profiles());
    // Wiring follows the assignment so that the callbacks sit on the profile that is kept.
    WireProfile();
}
