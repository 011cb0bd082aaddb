/*
 * Drives a chase that a state enters once and then updates every frame. Entering requests the
 * first path at once, so the timer only governs the later ones.
 */
#include "game/monsters/StandardChase.h"

#include <optional>

#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void StandardChase::Repath(Monster& monster) {
    monster.RefreshChasePath(std::nullopt, 1);
    ++repaths_;
}

void StandardChase::Enter(Monster& monster, MonsterStateMachine& machine, bool turnToCharacter) {
    t = 0;
    machine.PlayAnim(monster.data().runAnim, true, 1);
    Repath(monster);
    if (turnToCharacter && monster.player()) monster.LookAt(monster.player()->pos.x);
}

bool StandardChase::Update(Monster& monster) {
    t += eng::Time::Current().deltaTime();
    if (t >= monster.data().chaseRepathTime) {
        // Time past the limit is dropped: with a 0.5 s interval and 0.2 s frames, paths are
        // requested every 0.6 s.
        t = 0;
        Repath(monster);
    }
    return monster.ReachedPlayer();
}
