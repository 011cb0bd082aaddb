/*
 * Runs the death screen from the player's onDeath to a revive or a new run. Open resets the state
 * of the last death and starts Notes, which plays the killer's lines and then shows the buttons.
 * _Revive and _Replay each go through an ad into returnBack, which fades the screen, changes the
 * world and closes. choosed blocks a second choice; tapped_ is raised by _Tap and consumed by the
 * waiting coroutines.
 */
#include "game/ui/PepsiUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/player/Player.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/BridgeController.h"
#include "game/services/GameConfig.h"
#include "game/ui/PlayText.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// These strings are keys in the saved settings: changing the prefix or a monster's enum name would
// cut it off from its stored count.
std::string DeadCountKey(EMonster monster) {
    return "dedcause" + std::string(eng::EnumName(monster));
}
}  // namespace

int32_t PepsiUI::DedNote::deadCount() const {
    return eng::Runtime::Current().storage().settings().GetInt(DeadCountKey(monster), 0);
}

void PepsiUI::DedNote::SetDeadCount(int32_t count) const {
    eng::KeyValueStore& store = eng::Runtime::Current().storage().settings();
    store.SetInt(DeadCountKey(monster), count);
    store.Save();
}

bool PepsiUI::canRevive() const {
    // With a limit of 2, reviveCount may be 0 or 1 here; at 2 the run has used up its revives.
    return reviveCount < VELD::GameConfig::ReviveableCount();
}

bool PepsiUI::reviveOffered() const {
    return canRevive() && Ads::RewardedReady();
}

void PepsiUI::Awake() {
    Listen();
}

void PepsiUI::Listen() {
    if (listening_) return;
    GamePlay* gamePlay = GamePlay::instance();
    Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    // listening_ is still false at this point, so Listen can be called again once a player exists.
    // After it succeeds, further calls return early and the death is not handled twice.
    if (!player) return;
    listening_ = true;
    eng::Ref<PepsiUI> self(this);
    listener_.Listen(player->onDeath, [self](EMonster monster, int32_t doors) {
        if (self) self->Open(monster, doors);
    });
}

// Index 0 is the colour on opening, 1 the one after a choice. The built-in pair stands in where
// dieColor is too short.
eng::Color PepsiUI::DieColor(size_t index) const {
    if (index < dieColor.size()) return dieColor[index];
    return index == 0 ? eng::Color{0.7f, 0.08f, 0.1f, 1} : eng::Color{0.35f, 0.05f, 0.05f, 1};
}

void PepsiUI::SetAlpha(eng::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void PepsiUI::Open(EMonster monster, int32_t passedDoors) {
    killer = monster;
    doorsReached = passedDoors;
    choosed = false;
    tapped_ = false;
    if (bgImage) bgImage->color = {0, 0, 0, 0.87f};
    // Hidden until Notes has finished, so no choice can be made while the lines are playing.
    eng::SetActive(btnsParent, false);
    // With no ad to pay with, a revive is not offered at all.
    eng::SetActive(reviveBtn, reviveOffered());
    if (playText) playText->gameObject().SetActive(false);
    if (youDiedImage) {
        youDiedImage->color = DieColor(0);
        youDiedImage->gameObject().SetActive(true);
    }
    const GamePlay* gamePlay = GamePlay::instance();
    // The starting room is not counted as a door: 101 rooms read as "/100".
    const int32_t lastRoom = gamePlay ? gamePlay->totalRooms() - 1 : 0;
    if (roomReachedText) {
        roomReachedText->gameObject().SetActive(true);
        roomReachedText->SetText("Reached <color=green>" + std::to_string(passedDoors) + "/" +
                                 std::to_string(lastRoom) + "</color> Doors");
    }
    if (cg) cg->alpha = 1;
    if (bloodImage) bloodImage->color = {1, 0, 0, 0};
    gameObject().SetActive(true);
    Ads::Banner(true);
    VELD::AppsflyerManager::SendLevelAchieved(passedDoors);
    StartSequence(Notes());
}

const PepsiUI::DedNote* PepsiUI::NoteFor(EMonster monster) const {
    for (const DedNote& note : dedNotes) {
        if (note.monster == monster) return &note;
    }
    return nullptr;
}

eng::Sequence PepsiUI::WaitOrTap(float seconds) {
    // Cleared on entry so that an earlier tap can't skip this wait, and on exit so that the tap
    // ending it isn't used twice.
    tapped_ = false;
    for (float waited = 0; waited < seconds && !tapped_;) {
        co_await eng::NextFrame();
        waited += eng::Time::Current().deltaTime();
    }
    tapped_ = false;
}

eng::Sequence PepsiUI::Notes() {
    co_await eng::Wait(2);
    const DedNote* note = NoteFor(killer);
    if (!note) {
        if (playText) playText->_Disable(0);
    } else {
        const int32_t count = note->deadCount();
        // The first death by a killer gives notes1 and the second notes2. From a count of 2 on, a
        // draw of 0 picks notes1 and anything else notes2.
        const bool first = count == 0 || (count >= 2 && eng::Random::Current().Range(0, 2) == 0);
        const std::vector<std::string> lines = first ? note->notes1 : note->notes2;
        // The lines and the note are copied because the coroutine waits many frames, during which
        // a change to dedNotes would invalidate the pointer.
        const DedNote kept = *note;
        for (const std::string& line : lines) {
            if (playText) {
                playText->SetText(line);
                playText->ForcePlay(0, 3);
            }
            tapped_ = false;
            while (playText && playText->IsPlaying()) {
                // A tap during typing completes the line; it takes another to skip the pause after
                // it.
                if (tapped_) {
                    tapped_ = false;
                    playText->Finish();
                    break;
                }
                co_await eng::NextFrame();
            }
            // Outlasts the line's 3-second life and PlayText's quarter-second fade, so at normal
            // speed an untapped line is gone before the next begins.
            co_await WaitOrTap(4);
        }
        // Stored after the lines have run, so a screen closed earlier leaves the count as it was.
        kept.SetDeadCount(count + 1);
        if (playText) playText->_Disable(0);
    }
    co_await WaitOrTap(2);
    eng::SetActive(btnsParent, true);
}

void PepsiUI::_Revive() {
    // choosed is not set yet: if the ad's callback never comes, both buttons still work. The
    // callback checks it again because a choice may have been made meanwhile.
    if (choosed || !canRevive()) return;
    eng::Ref<PepsiUI> self(this);
    Ads::Rewarded(
        [self] {
            if (!self || self->choosed) return;
            ++self->reviveCount;
            if (self->youDiedImage) self->youDiedImage->gameObject().SetActive(false);
            if (self->roomReachedText) self->roomReachedText->gameObject().SetActive(false);
            self->StartSequence(self->returnBack(true));
        },
        "revive");
}

void PepsiUI::_Replay() {
    if (choosed) return;
    choosed = true;  // one interstitial, one new run
    eng::Ref<PepsiUI> self(this);
    Ads::Inter([self] {
        if (!self) return;
        // A new run starts with its full allowance of revives.
        self->reviveCount = 0;
        self->StartSequence(self->returnBack(false));
    });
}

eng::Sequence PepsiUI::returnBack(bool revive) {
    choosed = true;
    if (youDiedImage) youDiedImage->color = DieColor(1);
    if (bgImage) bgImage->color = {0, 0, 0, 1};
    GamePlay* gamePlay = GamePlay::instance();
    if (!revive && gamePlay) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(gamePlay->data().choseDeath, 0, 0.8f, false);
    }
    for (float t = 0; t < 0.5f;) {
        co_await eng::NextFrame();
        t += eng::Time::Current().deltaTime();
        // Fades the group out over half a second: at 0.25 s alpha is 0.5.
        if (cg) cg->alpha = std::max(0.0f, 1 - t / 0.5f);
    }
    co_await eng::WaitRealtime(2);
    // Looked up again, since the instance found before the waits may be gone by now.
    gamePlay = GamePlay::instance();
    if (gamePlay) {
        if (revive) {
            // The room is cleared first, so the player doesn't come back among the monsters that
            // were there.
            if (gamePlay->currentRoom) gamePlay->currentRoom->KillRoomMonsters();
            if (gamePlay->player) gamePlay->player->Revive();
        } else {
            gamePlay->SpawnFromStart();
            if (GameManager* manager = GameManager::instance()) manager->rateGame().CheckToShow();
        }
    }
    if (youDiedImage) youDiedImage->gameObject().SetActive(false);
    if (roomReachedText) roomReachedText->gameObject().SetActive(false);
    for (float t = 0; t < 0.9f;) {
        co_await eng::NextFrame();
        t += eng::Time::Current().unscaledDeltaTime();
        const float k = std::min(1.0f, t / 0.9f);
        // Equals (1 - k) squared, a fade that starts fast and eases out: halfway through, alpha is
        // already 0.25.
        SetAlpha(bgImage.get(), 1 - (1 - (1 - k) * (1 - k)));
    }
    co_await eng::WaitRealtime(1);
    close();
}

void PepsiUI::close() {
    // Takes down the banner that Open put up.
    Ads::Banner(false);
    gameObject().SetActive(false);
}
