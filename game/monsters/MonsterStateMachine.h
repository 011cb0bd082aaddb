#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/FieldIO.h"
#include "game/monsters/MonGoThroughDoorState.h"
#include "game/monsters/MonHidingState.h"
#include "game/monsters/MonIdleState.h"
#include "game/monsters/MonState.h"

class Monster;
class Player;

// Holds a monster's states, runs the current one every frame and plays the
// monster's skeletal animation.
class MonsterStateMachine : public eng::Behaviour {
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;

    static constexpr auto fields = std::tuple{eng::Field{"skeleton", &MonsterStateMachine::skeleton}};

    using AnimHandle = std::shared_ptr<eng::TrackEntry>;
    using EventHandler = std::function<void(eng::TrackEntry&, const eng::SkeletonEvent&)>;

    // The slots, filled once by SetData; a slot stays empty when the kind has no such state.
    MonGoThroughDoorState* goThroughDoorState() const { return goThroughDoor_.get(); }
    MonState* appearState() const { return appear_.get(); }
    MonIdleState* idleState() const { return idle_.get(); }
    MonState* wanderingState() const { return wandering_.get(); }
    MonState* chaseState() const { return chase_.get(); }
    MonState* attackState() const { return attack_.get(); }
    MonHidingState* hidingState() const { return hiding_.get(); }
    MonState* currentState() const { return current_; }
    const char* currentStateName() const { return current_ ? current_->name() : "none"; }

    void SetData(Monster& monster, Player* player);
    void ChangeState(MonState* state);
    void Update() override;
    void OnDestroy() override;

    AnimHandle PlayAnim(const std::string& animName, bool loop, float timeScale);
    // The action replaces the completion action of every animation still playing.
    AnimHandle PlayAnim(const std::string& animName, bool loop, float timeScale,
                        std::function<void()> completeCallback);
    // Every registered handler hears every named event of the skeleton.
    void AddHandleEvent(EventHandler handler);
    const eng::SkeletonEvent* FindEvtDt(const std::string& evtName) const;
    void Sleep();
    void ActiveMaskInteraction(bool value);

    bool IsRunning(eng::SequenceHandle handle) const;

private:
    void Release();

    std::unique_ptr<MonGoThroughDoorState> goThroughDoor_;
    std::unique_ptr<MonState> appear_;
    std::unique_ptr<MonIdleState> idle_;
    std::unique_ptr<MonState> wandering_;
    std::unique_ptr<MonState> chase_;
    std::unique_ptr<MonState> attack_;
    std::unique_ptr<MonHidingState> hiding_;
    MonState* current_ = nullptr;
    std::function<void()> animCompleteCallback_;
    eng::Event<eng::TrackEntry&>::Id completeId_ = 0;
    std::vector<eng::Event<eng::TrackEntry&, const eng::SkeletonEvent&>::Id> eventIds_;
};
