/*
 * Records one answer for both analytics and ads, and hides the panel once it is given. The In
 * variants work on a store passed to them; the others use the runtime's settings.
 */
#include "game/ui/ConsentUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"
#include "game/ui/GameSettings.h"

bool ConsentUI::Answered() {
    return AnsweredIn(eng::Runtime::Current().storage().settings());
}

void ConsentUI::Answer(bool accept) {
    AnswerIn(eng::Runtime::Current().storage().settings(), accept);
}

bool ConsentUI::AnsweredIn(eng::KeyValueStore& store) {
    // A missing key reads as 0, meaning not yet asked.
    return store.GetInt(GameSettings::kConsentAsked, 0) == 1;
}

void ConsentUI::AnswerIn(eng::KeyValueStore& store, bool accept) {
    store.SetInt(VELD::FirebaseManager::kConsentKey, accept ? 1 : 0);
    store.SetInt(VELD::MAXManager::kConsentKey, accept ? 1 : 0);
    // Set for a refusal too, so declining stores 0, 0 and 1 and the question does not return.
    store.SetInt(GameSettings::kConsentAsked, 1);
    store.Save();
}

void ConsentUI::Awake() {
    if (Answered()) gameObject().SetActive(false);
}

void ConsentUI::_Accept() {
    Answer(true);
    gameObject().SetActive(false);
}

void ConsentUI::_Decline() {
    Answer(false);
    gameObject().SetActive(false);
}
