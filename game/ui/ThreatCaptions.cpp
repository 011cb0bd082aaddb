/*
 * Rebuilds the caption every frame from the first threat heard and writes it to the text only when
 * it differs from the line last shown. With the setting off, no play scene or nothing heard, the
 * line stays empty, which clears an earlier caption.
 */
#include "game/ui/ThreatCaptions.h"

#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/world/GamePlay.h"

bool ThreatCaptions::enabledInSettings() {
    return eng::Runtime::Current().storage().settings().GetInt(kSettingKey, 1) != 0;
}

void ThreatCaptions::SetEnabledInSettings(bool on) {
    eng::KeyValueStore& settings = eng::Runtime::Current().storage().settings();
    settings.SetInt(kSettingKey, on ? 1 : 0);
    settings.Save();
}

void ThreatCaptions::Awake() {
    // The buffers are reused every frame; reserving here keeps them from allocating while they
    // fit.
    heard_.reserve(16);
    line_.reserve(96);
    shown_.reserve(96);
}

void ThreatCaptions::LateUpdate() {
    line_.clear();
    const GamePlay* gamePlay = GamePlay::instance();
    const ThreatSoundTable* table = gamePlay ? gamePlay->data().threatSounds.get() : nullptr;
    if (table && enabledInSettings()) {
        ThreatHearing::Listen(*table, heard_);
        if (!heard_.empty()) ThreatHearing::Caption(heard_.front(), line_);
    }
    if (line_ == shown_) return;
    shown_ = line_;
    if (text) text->text = shown_;
}
