/*
 * Animates the start button and calls LetsGo after a click. clicked makes the handlers ignore
 * input from that click until Restart re-arms the button, so one set-up starts one run.
 */
#include "game/ui/PlayBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Tuning.h"

void PlayBtn::Awake() {
    if (!button) return;
    button->pointerDown.Add(*this, [this] { OnDown(); });
    button->pointerUp.Add(*this, [this] { OnUp(); });
    button->clicked.Add(*this, [this] { OnClick(); });
}

// The picture follows the animation's pose: pressed for "click", at rest otherwise.
void PlayBtn::Play(const char* animation, bool loop) {
    if (skeleton) skeleton->SetAnimation(animation, loop);
    // The std::string makes this compare characters; two const char pointers would compare
    // addresses.
    if (image) image->sprite = std::string(animation) == "click" ? pressedSprite : idleSprite;
}

void PlayBtn::Restart() {
    clicked = false;
    if (eng::GameObject* parent = gameObject().parent()) parent->SetActive(true);
    Play("idle", true);
}

void PlayBtn::OnDown() {
    if (!clicked) Play("click", false);
}

void PlayBtn::OnUp() {
    // After a click, idle must not replace the release animation, whose completion starts the run.
    if (!clicked) Play("idle", true);
}

void PlayBtn::OnClick() {
    if (clicked) return;
    clicked = true;
    GamePlay* gamePlay = GamePlay::instance();
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().playBtn, 0, 0.4f, false);
    std::shared_ptr<eng::TrackEntry> release = skeleton ? skeleton->SetAnimation("release", false) : nullptr;
    if (!release) {
        // Without an animation to wait for, the run starts at once.
        if (gamePlay) gamePlay->LetsGo();
        return;
    }
    // Captures nothing and looks GamePlay up when the animation ends, so no pointer has to outlive
    // the wait.
    release->complete = [](eng::TrackEntry&) {
        if (GamePlay* g = GamePlay::instance()) g->LetsGo();
    };
}
