#include "game/ui/ConsentUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"
#include "game/ui/GameSettings.h"

bool ConsentUI::Answered() {
    return eng::Runtime::Current().storage().settings().GetInt(GameSettings::kConsentAsked, 0) == 1;
}

void ConsentUI::Answer(bool accept) {
    eng::KeyValueStore& store = eng::Runtime::Current().storage().settings();
    store.SetInt(VELD::FirebaseManager::kConsentKey, accept ? 1 : 0);
    store.SetInt(VELD::MAXManager::kConsentKey, accept ? 1 : 0);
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
