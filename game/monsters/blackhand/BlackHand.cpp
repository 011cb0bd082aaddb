/*
 * Sets up a hand that patrols between two heights and kills at the "hit" of its grab. Init settles
 * the heights, passes them to the idle state and adds the hit handler; a trigger touch while the
 * character is attackable runs Grab. Grab changes the animation and not the state, first the
 * attack once, then the hold in a loop.
 */
#include "game/monsters/blackhand/BlackHand.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/blackhand/AppearState_BlackHand.h"
#include "game/monsters/blackhand/IdleState_BlackHand.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
constexpr const char* kGrabAnim = "attack";
constexpr const char* kHoldAnim = "animation";
}  // namespace

std::unique_ptr<MonState> BlackHand::GetAppearState(Player* character) {
    return std::make_unique<AppearState_BlackHand>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> BlackHand::GetIdleState(Player* character) {
    return std::make_unique<IdleState_BlackHand>(*stateMachine, *this, character);
}

std::string BlackHand::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    // Equal heights count as no line, and the negated test also catches a NaN.
    if (!(toY > fromY)) return "fromY/toY: no patrol line (toY must be above fromY)";
    return {};
}

void BlackHand::Init(Room* room) {
    // A room re-laid out initialises its monsters again: the heights are
    // offset by the room only once.
    const bool first = !initialised_;
    initialised_ = true;
    Monster::Init(room);
    if (first && room && room->isTrapRoom()) {
        // In a trap room at y 20, heights of -4 and -1 become 16 and 19; in other rooms they are
        // used as given.
        const float roomY = room->transform().position().y;
        fromY += roomY;
        toY += roomY;
    }
    if (!MissingContent().empty()) {
        eng::Log::Warn("black hand " + gameObject().name + ": " + MissingContent() + "; it stays still");
    }
    // Repeated on each Init and placed after the offset, because the idle state keeps its own copy
    // of the heights. The cast relies on GetIdleState building this type.
    if (auto* idle = stateMachine ? static_cast<IdleState_BlackHand*>(stateMachine->idleState()) : nullptr)
        idle->SetData(fromY, toY);
    // Added on the first Init only: a second handler would call Ded twice for one hit.
    if (first && stateMachine) {
        stateMachine->AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& e) {
            if (e.name != "hit") return;
            // The grab has begun: hiding now does not save the character.
            if (Player* character = player()) character->Ded(monsterType);
        });
    }
}

void BlackHand::OnTriggerEnter(eng::Collider&) {
    Player* character = player();
    if (!character || !character->CanAttackBy(*this)) return;
    Grab();
}

void BlackHand::Grab() {
    if (!stateMachine) return;
    grabbing_ = true;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    // Its own scrape where the data gives one (the shared toss sound is
    // also the character's own, and cannot be captioned as the hand).
    if (sound && gamePlay)
        sound->PlaySfx(data().attackClip ? data().attackClip : gamePlay->data().tossItem, 0, kGrabVolume, false);
    MonsterStateMachine* machine = stateMachine.get();
    stateMachine->PlayAnim(kGrabAnim, false, 1, [machine, this] {
        grabbing_ = false;
        machine->PlayAnim(kHoldAnim, true, 1);
    });
    // With the hand at x 5 and the character at 3 this is Look(1), the other way round Look(-1);
    // SignOrOne gives a usable side when both stand at the same x.
    if (Room* room = currentRoom(); room && room->player)
        Look(int32_t(eng::SignOrOne(position().x - room->player->pos.x)));
}
