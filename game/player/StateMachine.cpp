/*
 * Moves the character between states and drives its skeletons. WakeUp freezes input, builds the
 * states on its first call and enters idle; Ready then unfreezes input. ChangeState leaves one
 * state before it enters the next, and Update runs whichever is current. Ded freezes input and
 * leaves no state current, so Update does nothing until another ChangeState, such as the one in
 * WakeUp.
 */
#include "game/player/StateMachine.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"

bool StateMachine::inputFrozen() const {
    return !inputManager || inputManager->frozen();
}

void StateMachine::CreateStates() {
    InputManager* input = inputManager.get();
    Player& body = *player_;
    idle_ = std::make_unique<IdleState>(*this, input, body);
    idle_->SetData(EPickable::Key);
    move_ = std::make_unique<MoveState>(*this, input, body);
    move_->SetData(EPickable::Key);
    hide_ = std::make_unique<HideState>(*this, input, body);
    goToOtherRoom_ = std::make_unique<GoToOtherRoomState>(*this, input, body);
    scared_ = std::make_unique<ScaredState>(*this, input, body);
    getHit_ = std::make_unique<GetHitState>(*this, input, body);
    fall2Pepsi_ = std::make_unique<Fall2PepsiState>(*this, input, body);
    die_ = std::make_unique<DieState>(*this, input, body);
}

void StateMachine::WakeUp(Player* player) {
    if (inputManager) inputManager->Freeze(true);
    Hide(false);
    if (headoffSkeleton) headoffSkeleton->gameObject().SetActive(false);
    if (firstPlay) {
        ActiveMaskInteraction(false);
    } else {
        firstPlay = true;
        // Must be set before CreateStates, which dereferences it. Later calls keep this first
        // player and its states and ignore their argument.
        player_ = player;
        CreateStates();
    }
    ChangeState(idle_.get());
}

void StateMachine::Ready() {
    if (inputManager) inputManager->Freeze(false);
}

void StateMachine::ChangeState(State* state) {
    // Asking for the state that is already current does nothing: its Enter does not run again and
    // its sequences go on.
    if (state == current_) return;
    if (current_) current_->Leave();
    current_ = state;
    stoppedBy_ = nullptr;
    if (!current_) return;
    // An Enter may itself change state, so the outer value is kept and put back. If A's Enter
    // calls ChangeState(B), entering_ goes A, B, A and then null.
    State* const outer = std::exchange(entering_, current_);
    current_->Enter();
    entering_ = outer;
}

const char* StateMachine::settledStateName() const {
    if (current_) return current_->name();
    return stoppedBy_ ? stoppedBy_->name() : "none";
}

void StateMachine::Update() {
    if (current_) current_->Update();
}

std::shared_ptr<eng::TrackEntry> StateMachine::PlayAnim(const std::string& animName, bool loop, float timeScale) {
    if (!skeleton) return nullptr;
    std::shared_ptr<eng::TrackEntry> entry = skeleton->SetAnimation(animName, loop);
    if (entry) entry->timeScale = timeScale;
    return entry;
}

void StateMachine::AddHandleEvent(std::function<void(const std::string& eventName)> handler) {
    if (!skeleton) return;
    skeleton->state().Event.Add(*this, [handler](eng::TrackEntry&, const eng::SkeletonEvent& e) { handler(e.name); });
}

void StateMachine::Hide(bool value) {
    if (skeleton) skeleton->gameObject().SetActive(!value);
}

void StateMachine::ActiveMaskInteraction(bool value) {
    maskInteraction_ = value;
    // Walking through a door, the body is hidden where the doorway's mask covers it.
    if (skeleton)
        skeleton->maskInteraction =
            value ? eng::SpriteMaskInteraction::VisibleOutsideMask : eng::SpriteMaskInteraction::None;
}

void StateMachine::Ded() {
    if (inputManager) inputManager->Freeze(true);
    // Worked out before current_ is cleared. Only a stop from inside the current state's own Enter
    // is remembered; after any other, settledStateName gives "none".
    stoppedBy_ = current_ && current_ == entering_ ? current_ : nullptr;
    if (current_) current_->Leave();
    current_ = nullptr;
}

void StateMachine::Headoff() {
    // WakeUp undoes this swap of skeletons.
    Hide(true);
    if (!headoffSkeleton) return;
    headoffSkeleton->gameObject().SetActive(true);
    if (auto entry = headoffSkeleton->SetAnimation("animation", false)) entry->timeScale = 0.7f;
}
