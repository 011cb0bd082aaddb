/*
 * Runs a hiding stay as two timed sequences. Interact starts ClimbIn, which opens the door, hides
 * the character, shuts the door and then starts the countdown that Update runs. When the countdown
 * ends, or something calls Uninteract sooner, ClimbOut brings the character back and frees the
 * piece. Both sequences wait on Step, and climbingOut_ keeps a second climb-out from starting.
 */
#include "game/furniture/HideCabinet.h"

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/ui/JumpScare.h"
#include "game/world/GamePlay.h"

void HideCabinet::Awake() {
    // status_ starts at -1, so SetStatus(0) gets past its equality test and sets all three door
    // pictures.
    if (status_ < 0) SetStatus(0);
    if (skeleton) skeleton->gameObject().SetActive(false);
    eng::SetActive(jackObj, false);
}

void HideCabinet::SetStatus(int value) {
    if (value == status_) return;
    status_ = value;
    eng::SetActive(dongObj, value == 0);
    eng::SetActive(moObj, value == 1);
    eng::SetActive(moToangObj, value == 2);
}

// Half the hide state's moment, as the climb in and out take it.
float HideCabinet::Step() const {
    Player* who = player();
    const HideState* hide = who && who->stateMachine ? who->stateMachine->hideState() : nullptr;
    // A hide duration of 0.4 gives 0.2 seconds a step; with no hide state the fallback gives 0.1.
    return (hide ? hide->duration : 0.2f) * 0.5f;
}

void HideCabinet::Update() {
    if (hideTimeRemain <= 0) return;
    hideTimeRemain -= eng::Time::Current().deltaTime();
    if (hideTimeRemain > 0) return;
    // Reached once per countdown: the time is now zero or less, so the next frame returns at the
    // top.
    if (Player* who = player()) who->Suffocated();
    Uninteract();
}

void HideCabinet::Notifi(bool value) {
    Player* who = player();
    if (!who || !who->LungHealthy()) return;
    if (value) {
        OpenPrompt((notifiAnchor ? notifiAnchor->position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void HideCabinet::Interact() {
    Player* who = player();
    if (!who || !who->LungHealthy()) return;
    interacted_ = true;
    Notifi(false);
    StartSequence(ClimbIn());
    onInteractEvt.Invoke();
}

void HideCabinet::Uninteract() {
    // Time running out and the player pushing out may both ask: one climb-out.
    if (climbingOut_) return;
    climbingOut_ = true;
    StartSequence(ClimbOut());
}

void HideCabinet::OutOfRange() {
    // Once the piece is in use its prompt is already closed, so there is nothing to take down.
    if (CanInteract()) Furniture::OutOfRange();
}

eng::Sequence HideCabinet::ClimbIn() {
    Player* who = player();
    if (!who) co_return;
    if (hasJackInside) {
        SetStatus(2);
        PlayGameClip(&GameData::openCabinetJack, 0.8f);
        eng::SetActive(jackObj, true);
        const float jackX = jackObj ? jackObj->transform().position().x : transform().position().x;
        // The sign points from the character to the jack: a jack at 3 and a character at 5 give
        // -1.
        who->GetScared(jackX - who->pos.x < 0 ? -1.0f : 1.0f, 0.2f, true);
        GamePlay* gamePlay = GamePlay::instance();
        if (gamePlay && gamePlay->jackJC) {
            eng::Ref<eng::GameObject> jack = jackObj;
            gamePlay->jackJC->Play([jack] { eng::SetActive(jack, false); }, 0.6f);
        }
        // Nobody was hidden and no countdown started; interacted_ stays true, so the piece is not
        // offered again.
        co_return;
    }
    PlayGameClip(&GameData::cabinetDoorInOut, 0.3f);
    who->ActiveScan(false);
    SetStatus(1);
    co_await eng::Wait(Step());
    // Looked up again after the wait, during which the character may have gone or been knocked
    // down.
    if (!player() || player()->pepsi) co_return;
    const eng::Vec3 at = transform().position();
    player()->Hide(true, eng::Vec2{at.x, at.y + 1});
    if (skeleton) {
        skeleton->transform().localScale = {float(player()->axisDir.x), float(player()->axisDir.y), 1};
        skeleton->gameObject().SetActive(true);
    }
    co_await eng::Wait(Step());
    SetStatus(0);
    hideTimeRemain = maxHideDuration;
}

eng::Sequence HideCabinet::ClimbOut() {
    PlayGameClip(&GameData::cabinetDoorInOut, 0.3f);
    SetStatus(1);
    // Stops the countdown, so a character who leaves early does not suffocate on the way out.
    hideTimeRemain = 0;
    co_await eng::Wait(Step());
    // A character knocked down or killed inside stays where it fell.
    if (Player* who = player(); who && !who->pepsi) {
        const eng::Vec3 at = graphics ? graphics->position() : transform().position();
        who->SetPos({at.x, at.y - 0.15f});
        who->Hide(false);
        if (who->stateMachine) who->stateMachine->ChangeState(who->stateMachine->idleState());
        who->ActiveScan(true);
    }
    if (skeleton) skeleton->gameObject().SetActive(false);
    co_await eng::Wait(Step());
    SetStatus(0);
    // The base version only clears interacted_; this class's own would ask for another climb-out.
    Furniture::Uninteract();
    climbingOut_ = false;
}

std::string HideCabinet::MissingContent() const {
    if (!graphics) return "no front point: graphics is not set";
    if (!notifiAnchor) return "no prompt point: notifiAnchor is not set";
    return {};
}
