/*
 * Holds what the monster kinds share: room membership, facing and scale, path following, reach
 * tests and crowd avoidance. Init looks up the player, enters the room and then hands over to the
 * state machine, whose states drive the monster through calls such as SetPos, Look and StopChase.
 * The root object marks the ground position, while its first child is the picture that gets
 * scaled, lifted and hidden. Parts such as the machine, collider, agent or room may be absent, so
 * methods test for them.
 */
#include "game/monsters/Monster.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "game/monsters/MonState.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

namespace {

// Weight of y against x when distances and speeds are worked out; 1.8 stands in while there is no
// GamePlay.
float RatioY() {
    GamePlay* gamePlay = GamePlay::instance();
    return gamePlay ? gamePlay->ratioY : 1.8f;
}

}  // namespace

Monster::Monster() {
    otherMons.reserve(8);
}

Monster::~Monster() = default;

const MonsterData& Monster::data() const {
    // Static, so the returned reference stays valid and callers need no null test.
    static const MonsterData defaults{};
    return monsterData ? *monsterData.get() : defaults;
}

eng::Vec2 Monster::position() const {
    return transform().position().xy();
}

const char* Monster::stateName() const {
    return stateMachine ? stateMachine->currentStateName() : "none";
}

void Monster::Awake() {
    if (!stateMachine) stateMachine = gameObject().GetComponent<MonsterStateMachine>();
    const auto& children = gameObject().children();
    // The first child is taken as the picture, so the order of children matters.
    gfx_ = children.empty() ? nullptr : children.front().get();
    col_ = gameObject().GetComponent<eng::Collider>();
    agent_.Find(gameObject());
}

// Null means that this kind has no such state.
std::unique_ptr<MonState> Monster::GetAppearState(Player*) {
    return nullptr;
}

std::unique_ptr<MonIdleState> Monster::GetIdleState(Player* character) {
    return stateMachine ? std::make_unique<MonIdleState>(*stateMachine, *this, character) : nullptr;
}

std::unique_ptr<MonState> Monster::GetWanderingState(Player*) {
    return nullptr;
}

std::unique_ptr<MonState> Monster::GetChaseState(Player*) {
    return nullptr;
}

std::unique_ptr<MonState> Monster::GetAttackState(Player*) {
    return nullptr;
}

std::unique_ptr<MonHidingState> Monster::GetHidingState(Player* character) {
    if (!stateMachine) return nullptr;
    auto hiding = std::make_unique<MonHidingState>(*stateMachine, *this, character);
    hiding->hide = true;
    return hiding;
}

void Monster::Init(Room* room) {
    if (!gfx_ && !stateMachine) Awake();  // made and initialised in the same frame
    GamePlay* gamePlay = GamePlay::instance();
    player_ = gamePlay ? gamePlay->player.get() : nullptr;
    if (gamePlay) gamePlay->MonsterAppeared(monsterType);
    SetRoom(room);
    // Comes last, so that the player and the room are already in place when the machine receives
    // the monster.
    if (stateMachine) stateMachine->SetData(*this, player_.get());
}

void Monster::SetRoom(Room* room) {
    // One room lists a monster at a time: the one it is in.
    Room* old = currentRoom_.get();
    if (old && old != room) old->MonsterLeft(this);
    currentRoom_ = room;
    // A null room only takes the monster out of its old one; its parent object stays as it was.
    if (!room) return;
    if (gameObject().parent() != &room->gameObject()) gameObject().SetParent(&room->gameObject());
    room->MonsterEnter(this);
}

void Monster::WakeUp() {
    if (stateMachine) stateMachine->ChangeState(stateMachine->idleState());
}

void Monster::Destroy() {
    // The room is told while the monster still exists.
    if (Room* room = currentRoom_.get()) room->MonsterDie(this);
    eng::Runtime::Current().Destroy(&gameObject());
}

void Monster::ExitCurrentRoom(Room* toRoom, eng::Vec2 disappearPos, eng::Vec2 startAppearPos, eng::Vec2 appearPos,
                              std::function<void()> finishedCallback) {
    // Without a door state the monster stays where it is and finishedCallback is not called.
    if (!stateMachine || !stateMachine->goThroughDoorState()) return;
    // The data goes in before the change of state, because the state's Enter reads it.
    stateMachine->goThroughDoorState()->SetData(disappearPos, startAppearPos, appearPos, toRoom,
                                                std::move(finishedCallback));
    stateMachine->ChangeState(stateMachine->goThroughDoorState());
}

void Monster::Update() {
    if (Room* room = currentRoom_.get()) spaceRatio = room->GetSpaceRatio(position().y);
    // Facing is the sign of the x scale: at a space ratio of 0.8, a monster looking left gets -0.8
    // by 0.8.
    scale = {spaceRatio * float(lookDirX_), spaceRatio, scale.z};
    if (agent_.present()) {
        const eng::Vec2 desired = agent_.desiredVelocity();
        // The square is compared, so the threshold is a sideways speed of 0.1. Below it the last
        // facing and speed limit are kept.
        if (desired.x * desired.x > 0.01f) {
            const eng::Vec2 actual = agent_.velocity();
            const float length = actual.Length();
            v = length > 0 ? actual * (data().moveSpeed * speedRatio / length) : eng::Vec2{};
            // Depth is walked more slowly: with a ratio of 1.8, a speed of 1.8 straight up the
            // room becomes 1.
            v.y /= RatioY();
            const float speed = v.Length();
            // A standing agent would give a limit of 0 and could not set off, so the plain
            // moveSpeed is used instead.
            agent_.SetMaxSpeed(speed > 0 ? speed : data().moveSpeed);
            Look(int32_t(eng::SignOrOne(desired.x)));
        }
    }
    if (eng::GameObject* picture = gfx_.get()) picture->transform().localScale = scale;
}

void Monster::SetPos(eng::Vec2 pos) {
    transform().SetPosition({pos.x, pos.y, 0});
}

void Monster::Look(int32_t dirX) {
    if (Room* room = currentRoom_.get()) spaceRatio = room->GetSpaceRatio(position().y);
    // Must be 1 or -1, since Update multiplies the picture's width by it; 0 would flatten the
    // picture.
    lookDirX_ = dirX;
}

void Monster::LookAt(float x) {
    Look(int32_t(eng::SignOrOne(x - position().x)));
}

void Monster::Hide(bool value) {
    if (eng::GameObject* picture = gfx_.get()) picture->SetActive(!value);
    if (eng::Collider* collider = col_.get()) collider->SetEnabled(!value);
    // Runs when showing as well as when hiding, so a monster that reappears has to be given a new
    // path.
    StopChase();
}

void Monster::RefreshChasePath(std::optional<eng::Vec2> targetPos, float moveRatio) {
    if (!agent_.present()) return;
    // Stays the target when neither a point nor a player is given, so the path leads nowhere.
    eng::Vec2 target = position();
    if (targetPos) {
        target = *targetPos;
    } else if (Player* character = player_.get()) {
        target = character->pos;
    }
    agent_.RequestPath(position(), target);
    speedRatio = moveRatio;
    agent_.SetFollowing(true);
}

void Monster::StopChase() {
    if (!agent_.present()) return;
    agent_.SetFollowing(false);
    // Replaces the old path with one 0.01 long in the facing direction, so nothing still leads to
    // the former target.
    agent_.RequestPath(position(), position() + eng::Vec2{0.01f * float(lookDirX_), 0});
}

bool Monster::ReachedPlayer() const {
    const Player* character = player_.get();
    if (!character || !character->CanAttackBy(*this)) return false;
    eng::Vec2 d = character->pos - agent_.position(position());
    d.y *= 4;  // depth counts four times here, whatever the room's ratio
    // With attackDist 2, an offset of 1 across and 0.5 in depth counts as 1 and 2, about 2.24, and
    // is too far.
    if (d.Length() > data().attackDist) return false;
    return !eng::Physics::Linecast(position(), character->pos, Tuning::data().obstacleLM);
}

bool Monster::PlayerNearBy() const {
    const Player* character = player_.get();
    if (!character) return false;
    eng::Vec2 d = character->pos - agent_.position(position());
    d.y *= RatioY();
    // A looser test than ReachedPlayer: half as far again, with no check for obstacles or for
    // whether the character can be attacked.
    return d.Length() <= 1.5f * data().attackDist;
}

bool Monster::ReachedEndOfPath() const {
    return agent_.reachedEndOfPath();
}

void Monster::Jump(float height) {
    // Lifts the picture alone; position() stays on the ground, so distance tests ignore the hop.
    if (eng::GameObject* picture = gfx_.get()) picture->transform().localPosition = {0, height, 0};
}

void Monster::Avoidance() {
    // No neighbour, no push: nothing of an earlier frame's push is left over.
    avoid = {};
    neighborCount = 0;
    eng::Collider* own = col_.get();
    if (!own) return;
    otherMons.clear();
    eng::Physics::OverlapCircleAll(position(), data().avoidDist, Tuning::data().monsterLM, otherMons);
    // The search can find the monster's own collider too, so a single hit is taken to mean no
    // neighbour.
    if (otherMons.size() < 2) return;
    for (eng::Collider* other : otherMons) {
        if (other == own) continue;
        neighborDir = position() - other->transform().position().xy();
        neighborDir.y *= RatioY();
        // The circle search ignores the depth weight, so the distance is tested again: with
        // avoidDist 1 and a ratio of 1.8, a neighbour 0.7 away in depth counts as 1.26 and does
        // not push.
        if (neighborDir.Length() <= data().avoidDist) {
            avoid += neighborDir;
            ++neighborCount;
        }
    }
    if (neighborCount > 0) avoid = avoid / float(neighborCount);
    const float length = avoid.Length();
    // Neighbours on opposite sides can cancel out to length 0, which must not be divided by.
    // Otherwise the push has length 1, so crowding moves a monster 3 units per second however many
    // neighbours there are.
    avoid = neighborCount > 0 && length > 0 && std::isfinite(length) ? avoid / length : eng::Vec2{};
    const eng::Vec2 step = avoid * (3 * eng::Time::Current().deltaTime());
    SetPos(position() + step);
}

bool Monster::EndOfRoom(int32_t dirX) const {
    const Room* room = currentRoom_.get();
    const float roomX = room ? room->transform().position().x : 0;
    // The ends lie 7 units either side of the room's x, or of 0 without a room. A dirX of 0 is
    // tested as rightward.
    return dirX < 0 ? position().x <= roomX - 7 : position().x >= roomX + 7;
}

std::string Monster::MissingContent() const {
    if (!monsterData) return "monsterData: not set";
    const std::string problem = monsterData->Problem();
    if (!problem.empty()) return "monsterData " + monsterData.path() + ": " + problem;
    // Falls back to a search, so the check also works before Awake has filled in stateMachine.
    const MonsterStateMachine* machine =
        stateMachine ? stateMachine.get() : gameObject().GetComponent<MonsterStateMachine>();
    if (!machine && needsSkeleton()) return "stateMachine: no MonsterStateMachine on the monster";
    const eng::SkeletonAnimation* anim = machine ? machine->skeleton.get() : nullptr;
    const eng::SkeletonData* skeletonData = anim ? anim->skeletonData.get() : nullptr;
    if (needsSkeleton() && !skeletonData) return "stateMachine.skeleton: no skeleton with data";
    if (needsAgent() && !MonsterAgent::FoundOn(gameObject())) return "agent: this kind walks and has no agent";
    if (!skeletonData) return {};
    const MonsterData& d = *monsterData.get();
    const std::pair<const char*, const std::string*> anims[] = {
        {"appearAnim", &d.appearAnim}, {"DisappearAnim", &d.DisappearAnim},
        {"idleAnim", &d.idleAnim},     {"walkAnim", &d.walkAnim},
        {"runAnim", &d.runAnim},       {"attackAnim", &d.attackAnim},
    };
    for (const auto& [field, animName] : anims) {
        // An empty name is accepted as an animation this kind does not have; only a name the
        // skeleton lacks is reported.
        if (!animName->empty() && !skeletonData->FindAnimation(*animName))
            return "monsterData " + monsterData.path() + ": " + field + ": no animation \"" + *animName +
                   "\" in skeleton " + anim->skeletonData.path();
    }
    return {};
}
