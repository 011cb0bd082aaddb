#pragma once
#include "engine/scene/Singleton.h"
#include "engine/services/RatingPrompt.h"
#include "game/core/Notifications.h"
#include "game/world/UserData.h"

// Lives in the start-up scene and survives every scene change: sets up the
// screen once and owns the saved profile for the life of the application.
class GameManager : public eng::Singleton<GameManager> {
public:
    static constexpr auto fields = std::tuple{};

    OnItemChange onCoinChanged;
    OnItemChange onVitaminChanged;
    OnItemChange onLockpickChanged;
    OnItemChange onFlashlightChanged;

    UserData& userData() { return userData_; }
    eng::RatingPrompt& rateGame() { return rateGame_; }
    float camRatio() const { return camRatio_; }

    // (16 / 9) over the screen's width/height ratio.
    static float CamRatioFor(int screenWidth, int screenHeight);

    void Awake() override;

private:
    void LoadProfile();
    void WireProfile();

    UserData userData_;
    eng::RatingPrompt rateGame_;
    float camRatio_ = 1;
};
