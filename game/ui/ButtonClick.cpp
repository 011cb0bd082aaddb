/*
 * Ties PlayClick to the button's clicked event between OnEnable and OnDisable.
 */
#include "game/ui/ButtonClick.h"

#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"

void ButtonClick::OnEnable() {
    button_ = gameObject().GetComponent<eng::Button>();
    if (button_) listener_ = button_->clicked.Add(*this, [this] { PlayClick(); });
}

void ButtonClick::OnDisable() {
    // The id pairs with the Add in OnEnable; with no button found there, nothing was added and
    // nothing needs removing.
    if (button_) button_->clicked.Remove(listener_);
    button_ = nullptr;
    listener_ = 0;
}

void ButtonClick::PlayClick() const {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    if (sfxClip) {
        sound->PlaySfx(sfxClip, 0, 0.8f, false);
    } else {
        sound->PlayBtnClick();
    }
}
