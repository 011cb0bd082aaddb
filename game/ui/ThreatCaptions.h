#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/audio/ThreatHearing.h"

// A short line at the screen's edge naming the loudest warning sound heard
// and where it comes from, while the "captions" setting is on (it is unless
// switched off).
class ThreatCaptions : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;

    static constexpr auto fields = std::tuple{eng::Field{"text", &ThreatCaptions::text}};

    static constexpr const char* kSettingKey = "captions";
    static bool enabledInSettings();
    static void SetEnabledInSettings(bool on);

    void Awake() override;
    void LateUpdate() override;
    const std::string& shown() const { return shown_; }

private:
    std::vector<HeardThreat> heard_;
    std::string line_;
    std::string shown_;
};
