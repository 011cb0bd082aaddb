#pragma once
#include "engine/ui/Text.h"

// The full-screen card of the local ad network: the ad's countdown, then
// its close button; a rewarded ad says when the reward is granted. While
// it shows, game time stands still. The banner strip shows while the
// network's banner is up.
class AdCard : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> card;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> countdownText;
    eng::Ref<eng::GameObject> closeBtn;
    eng::Ref<eng::GameObject> banner;

    static constexpr auto fields = std::tuple{
        eng::Field{"card", &AdCard::card},
        eng::Field{"titleText", &AdCard::titleText},
        eng::Field{"countdownText", &AdCard::countdownText},
        eng::Field{"closeBtn", &AdCard::closeBtn},
        eng::Field{"banner", &AdCard::banner},
    };

    bool showing() const { return shown_; }
    void Update() override;
    void _Close();

private:
    void Show(bool on);
    bool shown_ = false;
    float timeScaleBefore_ = 1;
};
