#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"
#include "game/monsters/MonState.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"

// A state that counts its visits and can run a sequence, to watch the framework.
class ProbeState : public MonState {
public:
    ProbeState(MonsterStateMachine& machine, Monster& monster, Player* player, const char* label)
        : MonState(machine, monster, player), label_(label) {}
    const char* name() const override { return label_; }
    void Enter() override { ++enters; }
    void Exit() override { ++exits; }

    int enters = 0, exits = 0;

private:
    const char* label_;
};

// A kind whose SetRoom asks for its chase at once.
class ProbeMonster : public Monster {
public:
    std::unique_ptr<MonState> GetAppearState(Player* p) override { return Make(p, "appear"); }
    std::unique_ptr<MonState> GetChaseState(Player* p) override { return Make(p, "chase"); }
    void SetRoom(Room* room) override {
        Monster::SetRoom(room);
        if (stateMachine) stateMachine->ChangeState(stateMachine->chaseState());
    }
    ProbeState* probe(MonState* s) const { return static_cast<ProbeState*>(s); }

private:
    std::unique_ptr<MonState> Make(Player* p, const char* label) {
        return std::make_unique<ProbeState>(*stateMachine, *this, p, label);
    }
};

// A monster object as a template would give it: the picture as first child,
// the state machine beside the kind.
template <class Kind>
Kind& MakeMonster(eng::Runtime& runtime, const std::string& name = "Probe") {
    eng::GameObject& object = runtime.CreateObject(name);
    runtime.CreateObject("Gfx", &object);
    MonsterStateMachine& machine = object.AddComponent<MonsterStateMachine>();
    Kind& kind = object.AddComponent<Kind>();
    kind.stateMachine = &machine;
    return kind;
}
