#pragma once

class Monster;
class MonsterStateMachine;
struct MonsterData;

// The chase several kinds share: run at the character, asking for a fresh
// path every `chaseRepathTime` seconds (not every frame). A chase state holds
// one and decides itself what to do when its condition fails.
class StandardChase {
public:
    void Enter(Monster& monster, MonsterStateMachine& machine, bool turnToCharacter);
    // One frame while the kind's condition holds: true once the character is within reach.
    bool Update(Monster& monster);

    float t = 0;
    int repaths() const { return repaths_; }

private:
    void Repath(Monster& monster);
    int repaths_ = 0;
};
