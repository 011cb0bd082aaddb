/*
 * Builds a monster's states from its factories, moves it from one to the next and drives its
 * skeleton's animations and events. SetData has to run before the slots hold anything; after that
 * Update runs whichever state is current. The current pointer only borrows from the slots, so it
 * is cleared before they are refilled.
 */
#include "game/monsters/MonsterStateMachine.h"

#include "engine/scene/Runtime.h"
#include "game/monsters/Monster.h"

void MonsterStateMachine::SetData(Monster& monster, Player* player) {
    // This has to precede the factories: state constructors may register event handlers, which a
    // later Release would remove again. It also unhooks the handlers of the old states before
    // those states are destroyed.
    Release();
    // Fixed order: some constructors read the slots made before them.
    goThroughDoor_ = std::make_unique<MonGoThroughDoorState>(*this, monster, player);
    appear_ = monster.GetAppearState(player);
    idle_ = monster.GetIdleState(player);
    wandering_ = monster.GetWanderingState(player);
    chase_ = monster.GetChaseState(player);
    attack_ = monster.GetAttackState(player);
    hiding_ = monster.GetHidingState(player);
    // Release left no current state, so a kind without an appear state stays idle here until
    // something else calls ChangeState.
    ChangeState(appear_.get());
}

void MonsterStateMachine::ChangeState(MonState* state) {
    // Asking for the current state does nothing: neither Exit nor Enter runs, so a state cannot
    // restart itself this way.
    if (state == current_) return;
    if (current_) {
        // The old state's sequences end before its Exit: none outlives it.
        current_->StopSequences();
        current_->Exit();
    }
    // Set before Enter, so that a ChangeState made inside Enter leaves the new state properly
    // rather than the old one a second time.
    current_ = state;
    if (current_) current_->Enter();
}

void MonsterStateMachine::Update() {
    if (current_) current_->Update();
}

// Unlike Release, this runs Exit and keeps the event handlers; the states stay in their slots, so
// a later ChangeState can enter any of them, even the one just left.
void MonsterStateMachine::Sleep() {
    if (current_) {
        current_->StopSequences();
        current_->Exit();
    }
    current_ = nullptr;
}

void MonsterStateMachine::OnDestroy() {
    Release();
}

void MonsterStateMachine::Release() {
    if (current_) current_->StopSequences();
    current_ = nullptr;
    if (eng::SkeletonAnimation* anim = skeleton.get()) {
        for (auto id : eventIds_)
            anim->state().Event.Remove(id);
    }
    // The ids are dropped even when the skeleton is already gone, since there is then nothing left
    // to remove them from.
    eventIds_.clear();
    animCompleteCallback_ = nullptr;
}

MonsterStateMachine::AnimHandle MonsterStateMachine::PlayAnim(const std::string& animName, bool loop, float timeScale) {
    eng::SkeletonAnimation* anim = skeleton.get();
    // With no name the animation already playing is left as it is, and callers must expect a null
    // entry.
    if (!anim || animName.empty()) return nullptr;
    AnimHandle entry = anim->SetAnimation(animName, loop);
    if (entry) entry->timeScale = timeScale;
    return entry;
}

MonsterStateMachine::AnimHandle MonsterStateMachine::PlayAnim(const std::string& animName, bool loop, float timeScale,
                                                              std::function<void()> completeCallback) {
    animCompleteCallback_ = std::move(completeCallback);
    AnimHandle entry = PlayAnim(animName, loop, timeScale);
    if (entry) {
        // Whatever action is stored when it completes runs, not the one given here.
        entry->complete = [this](eng::TrackEntry&) {
            if (!animCompleteCallback_) return;
            // Runs a copy because the action may itself call PlayAnim or lead to Release, either
            // of which overwrites the stored function while it would still be executing.
            std::function<void()> action = animCompleteCallback_;
            action();
        };
    }
    return entry;
}

void MonsterStateMachine::AddHandleEvent(EventHandler handler) {
    if (eng::SkeletonAnimation* anim = skeleton.get()) eventIds_.push_back(anim->state().Event.Add(std::move(handler)));
}

const eng::SkeletonEvent* MonsterStateMachine::FindEvtDt(const std::string& evtName) const {
    const eng::SkeletonAnimation* anim = skeleton.get();
    const eng::SkeletonData* data = anim ? anim->skeletonData.get() : nullptr;
    if (!data) return nullptr;
    // The first match in animation order wins; a same-named event in a later animation is not
    // reached. The pointer refers into the skeleton's data, so it must not outlive that data.
    for (const auto& animation : data->animations) {
        for (const auto& e : animation.events) {
            if (e.name == evtName) return &e;
        }
    }
    return nullptr;
}

void MonsterStateMachine::ActiveMaskInteraction(bool value) {
    if (eng::SkeletonAnimation* anim = skeleton.get())
        anim->maskInteraction =
            value ? eng::SpriteMaskInteraction::VisibleOutsideMask : eng::SpriteMaskInteraction::None;
}

bool MonsterStateMachine::IsRunning(eng::SequenceHandle handle) const {
    return eng::Runtime::Current().scheduler().IsRunning(handle);
}
