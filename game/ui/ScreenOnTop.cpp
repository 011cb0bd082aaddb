/*
 * Names the topmost panel by testing candidates from front to back and returning at the first
 * match. The order of the tests is therefore the priority: with a card showing over an open
 * settings panel the answer is "ad", and "play" is left when nothing else matches.
 */
#include "game/ui/ScreenOnTop.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/ui/AdCard.h"
#include "game/ui/ConsentUI.h"
#include "game/ui/PepsiUI.h"
#include "game/ui/PlayBtn.h"
#include "game/ui/SettingsUI.h"
#include "game/world/GamePlay.h"

namespace {
// Null counts as not shown, so an unset reference can be passed straight in.
bool Shown(const eng::GameObject* object) {
    return object && object->activeInHierarchy();
}
}  // namespace

std::string ScreenOnTop() {
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay) return "loading";
    eng::Runtime& runtime = eng::Runtime::Current();
    if (const AdCard* card = runtime.FindObjectOfType<AdCard>(); card && card->showing()) return "ad";
    if (const ConsentUI* consent = runtime.FindObjectOfType<ConsentUI>(); consent) return "consent";
    if (const SettingsUI* settings = gamePlay->settingsUI.get(); settings && Shown(&settings->gameObject()))
        return settings->paused() ? "paused" : "settings";
    if (gamePlay->pepsiUI && Shown(&gamePlay->pepsiUI->gameObject())) return "death";
    if (Shown(gamePlay->endGameUI.get())) return "end";
    if (Shown(gamePlay->boosterUI.get())) return "booster";
    // The button's parent is tested, not the button itself, so hiding only the button does not end
    // "home".
    if (gamePlay->playBtn && Shown(gamePlay->playBtn->gameObject().parent())) return "home";
    return "play";
}
