#pragma once
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A short line typed out character by character with a click per
// character, longer pauses after punctuation, and markup tags kept whole.
// A line counts how often it was typed to the end (stored under its own
// text); _Play types it at most twice per install, ForcePlay always.
class PlayText : public eng::Behaviour {
public:
    struct ContentPart {
        std::string startPart;
        std::string centerPart;
        std::string endPart;
        bool operator==(const ContentPart&) const = default;
    };

    std::string content;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Image> bgImage;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float lifeTime = 0;

    static constexpr auto fields = std::tuple{
        eng::Field{"content", &PlayText::content},   eng::Field{"text", &PlayText::text},
        eng::Field{"bgImage", &PlayText::bgImage},   eng::Field{"canvasGroup", &PlayText::canvasGroup},
        eng::Field{"lifeTime", &PlayText::lifeTime},
    };

    bool IsPlaying() const { return isPlaying_; }
    int showedTime() const;

    void SetText(std::string value) { content = std::move(value); }
    void _Play(float delay);
    void ForcePlay(float delay, float life);
    void Finish();
    void _Disable(float delay);

    // One level of tags: plain runs and tagged runs, each tagged character
    // to be wrapped in its own copy of the tags.
    static std::vector<ContentPart> GetContentParts(const std::string& origin);
    // The wait after a typed character.
    static float PauseAfter(char typed);

    void Start() override;
    void Update() override;

private:
    void Begin(float delay);
    void StopRunning();
    void ShowText(const std::string& value);
    void SetBackground(float alpha);
    void SetAlpha(float alpha);
    void PlayClick();
    eng::Sequence play(float delay);
    eng::Sequence disable(float delay);

    bool isPlaying_ = false;
    eng::SequenceHandle routine_;
};
