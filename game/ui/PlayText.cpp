/*
 * Types a line character by character with a click sound, then lets it live and fades it out.
 * _Play and ForcePlay enter through Begin, which starts the play coroutine; once typing is over,
 * Update counts lifeTime down and calls _Disable. Typing and fading share routine_, so starting
 * one stops the other. The line's text doubles as the settings key counting how often it was typed
 * to the end.
 */
#include "game/ui/PlayText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/world/GamePlay.h"

namespace {
eng::KeyValueStore& Settings() {
    return eng::Runtime::Current().storage().settings();
}
}  // namespace

int PlayText::showedTime() const {
    return content.empty() ? 0 : Settings().GetInt(content, 0);
}

// Splits text into runs with their surrounding tags: "Go <b>now</b>!" gives "Go ", then "now" with
// its two tags, then "!". Tags can't nest, as the first '<' inside tagged text opens the closing
// tag.
std::vector<PlayText::ContentPart> PlayText::GetContentParts(const std::string& origin) {
    enum class Mode { Plain, OpeningTag, Tagged, ClosingTag };
    std::vector<ContentPart> parts;
    ContentPart part;
    Mode mode = Mode::Plain;
    for (const char ch : origin) {
        switch (mode) {
            case Mode::Plain:
                if (ch == '<') {
                    // Empty when the text begins with a tag; the typing loop then has no
                    // characters to show for it.
                    parts.push_back(part);
                    part = ContentPart{"<", "", ""};
                    mode = Mode::OpeningTag;
                } else {
                    part.centerPart += ch;
                }
                break;
            case Mode::OpeningTag:
                part.startPart += ch;
                if (ch == '>') mode = Mode::Tagged;
                break;
            case Mode::Tagged:
                if (ch == '<') {
                    part.endPart += ch;
                    mode = Mode::ClosingTag;
                } else {
                    part.centerPart += ch;
                }
                break;
            case Mode::ClosingTag:
                part.endPart += ch;
                if (ch == '>') {
                    parts.push_back(part);
                    part = ContentPart{};
                    mode = Mode::Plain;
                }
                break;
        }
    }
    if (!part.centerPart.empty()) parts.push_back(part);
    return parts;
}

// Seconds to wait after a character: "Hi, you." takes 0.82 in total, 0.5 of it after the full
// stop.
float PlayText::PauseAfter(char typed) {
    if (typed == '!' || typed == '.' || typed == '?') return 0.5f;
    if (typed == ',') return 0.2f;
    return 0.02f;
}

void PlayText::Start() {
    // Typing may already have begun when Start runs, and its text must not be wiped.
    if (!isPlaying_) ShowText("");
    SetBackground(0);
}

void PlayText::_Play(float delay) {
    // A line typed to the end twice is not played again; ForcePlay ignores this limit.
    if (content.empty() || showedTime() >= 2) return;
    Begin(delay);
}

void PlayText::ForcePlay(float delay, float life) {
    if (content.empty()) return;
    lifeTime = life;
    Begin(delay);
}

void PlayText::Begin(float delay) {
    // A new line replaces the running one: left alone, the old typing or
    // fading would go on writing over it or hide it.
    StopRunning();
    // An earlier fade leaves the group at alpha 0, which would keep the new line invisible.
    SetAlpha(1);
    ShowText("");
    gameObject().SetActive(true);
    routine_ = StartSequence(play(delay));
}

void PlayText::StopRunning() {
    if (routine_) StopSequence(routine_);
    routine_ = {};
}

void PlayText::Finish() {
    // Stopping the coroutine also skips its count at the end, so a line cut short doesn't use up
    // one of the two showings.
    StopRunning();
    isPlaying_ = false;
    ShowText(content);
    PlayClick();
}

void PlayText::_Disable(float delay) {
    if (!gameObject().activeInHierarchy()) return;
    isPlaying_ = false;
    // Zeroed so that Update doesn't call _Disable again and restart the fade.
    lifeTime = 0;
    StopRunning();
    routine_ = StartSequence(disable(delay));
}

void PlayText::Update() {
    // Life runs down after typing, not during it. A lifeTime of 0 sets no limit: the line stays
    // until _Disable is called.
    if (isPlaying_ || lifeTime <= 0) return;
    lifeTime -= eng::Time::Current().deltaTime();
    if (lifeTime <= 0) _Disable(0);
}

eng::Sequence PlayText::play(float delay) {
    isPlaying_ = true;
    ShowText("");
    SetBackground(0);
    const std::vector<ContentPart> parts = GetContentParts(content);
    std::string shown;
    co_await eng::WaitRealtime(delay);
    SetBackground(1);
    for (const ContentPart& part : parts) {
        for (const char ch : part.centerPart) {
            // Wrapping characters singly keeps the partial text well formed at each step: "no" in
            // bold is shown as "<b>n</b><b>o</b>".
            shown += part.startPart;
            shown += ch;
            shown += part.endPart;
            ShowText(shown);
            PlayClick();
            co_await eng::WaitRealtime(PauseAfter(ch));
        }
    }
    Settings().SetInt(content, showedTime() + 1);
    Settings().Save();
    isPlaying_ = false;
}

eng::Sequence PlayText::disable(float delay) {
    co_await eng::Wait(delay);
    float alpha = canvasGroup ? canvasGroup->alpha : 1;
    while (alpha > 0) {
        // Four per second, so a full fade takes 0.25 s whatever the time scale.
        alpha -= 4 * eng::Time::Current().unscaledDeltaTime();
        SetAlpha(alpha);
        if (alpha <= 0) break;
        co_await eng::NextFrame();
    }
    ShowText("");
    co_await eng::NextFrame();
    gameObject().SetActive(false);
}

void PlayText::ShowText(const std::string& value) {
    if (text) text->SetText(value);
}

void PlayText::SetBackground(float alpha) {
    if (!bgImage) return;
    bgImage->color = {1, 1, 1, alpha};
}

void PlayText::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = std::max(0.0f, alpha);
}

void PlayText::PlayClick() {
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (gamePlay && sound) sound->PlaySfx(gamePlay->data().textTyping, 0, 0.8f, false);
}
