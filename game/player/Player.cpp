/*
 * Holds the character's body and what happens to it: movement against obstacles, use of furniture,
 * carried items, health, death and revival. States call Move and Look, which set velocity and
 * facing; CheckMove turns these into a position, while SetPos places the body directly. The pepsi
 * flag blocks movement and blows, and a false entered blocks scanning and blows. A new run and a
 * revive both reset them through StandUp. Changes to the carried item are passed to the idle and
 * move states, which choose their poses by it.
 */
#include "game/player/Player.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameCore.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/VisibleItem.h"
#include "game/monsters/Monster.h"
#include "game/player/FlashLight.h"
#include "game/player/StateMachine.h"
#include "game/services/FirebaseManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

namespace {

// Counter-clockwise positive, in degrees, as the contact rules measure it.
float SignedAngle(eng::Vec2 from, eng::Vec2 to) {
    // The sign comes from the cross product: from (1, 0) to (0, 1) it is 1 with a dot of 0, which
    // gives 90 degrees.
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    const double dot = double(from.x) * to.x + double(from.y) * to.y;
    // A zero-length vector has no direction; the angle is taken as 0.
    if (double(from.Length()) * double(to.Length()) < 1e-15) return 0;
    return float(std::atan2(cross, dot) * 180.0 / 3.14159265358979323846);
}

float UnsignedAngle(eng::Vec2 from, eng::Vec2 to) {
    return std::fabs(SignedAngle(from, to));
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-4f;
}

bool IsWholeQuarterTurn(float degrees) {
    // 180 degrees is 2 quarters and counts as whole; 45 is 0.5 and does not.
    const float quarter = degrees / 90.0f;
    return Near(quarter, std::round(quarter));
}

int Sign(float v) {
    // Zero counts as positive, so looking straight up or down faces the character right.
    return v < 0 ? -1 : 1;
}

}  // namespace

eng::Vec2 Player::boxSize() const {
    // The last computed size stands in when there is no collider.
    return col ? col->size : colSize_;
}

bool Player::inputFrozen() const {
    return !stateMachine || stateMachine->inputFrozen();
}

const char* Player::stateName() const {
    return stateMachine ? stateMachine->currentStateName() : "none";
}

void Player::ResizeCollider() {
    // Worked out from the original size each time, so repeated calls do not shrink the box further
    // and further.
    colSize_ = originColSize * ratio;
    if (col) col->size = colSize_;
}

void Player::TakeScale() {
    // A negative x mirrors the drawing to face left.
    scale = {ratio * float(axisDir.x), ratio, ratio};
    if (graphic) graphic->localScale = scale;
}

void Player::WakeUp(Room* room) {
    // Has to be set before StandUp, whose call to Entered looks at the room's number and may open
    // a panel.
    currentRoom = room;
    highestRoomId = 0;
    gameObject().SetActive(true);
    StandUp();
    if (flashLight) flashLight->Restart();
    if (PickableItem* held = currentHoldItem.get()) {
        TellWalkingStates(EPickable::Null);
        eng::Runtime::Current().Destroy(&held->gameObject());
        currentHoldItem = nullptr;
    }
    isPickingItem = false;
    lungHealth = lungCapacity;
    offset = 0;
}

// What a new run and a revive both give the character: the machine back in
// idle, an upright body facing right at full health, out of any hiding place.
void Player::StandUp() {
    if (stateMachine) stateMachine->WakeUp(this);
    // Half the box less the skin on each axis: a 1 by 0.5 box with a skin of 0.02 gives 0.48 by
    // 0.23. Casts start from this smaller box, so a surface the body touches still lies ahead of
    // them.
    raySpaceOffset = boxSize() / 2 - eng::Vec2{skinWidth, skinWidth};
    axisDir = {1, 0};
    movementRatio = 1;
    if (graphic) graphic->localPosition = {0, 0, 0};
    Entered();
    hidden = pepsi = false;
    scanning = true;
    lastScanFurniture = nullptr;
    newLife();
}

void Player::Ready() {
    if (stateMachine) stateMachine->Ready();
}

void Player::Appear(Room* room) {
    if (!room) return;
    if (room != currentRoom.get()) {
        currentRoom = room;
        // Side rooms leave the number alone, so a death inside one is still reported with the
        // chain's room.
        if (!room->isTrapRoom()) highestRoomId = room->roomId;
    }
    gameObject().SetParent(&currentRoom->gameObject());
}

void Player::Entered() {
    entered = true;
    GamePlay* gamePlay = GamePlay::instance();
    // Side rooms are numbered on their own: their 1 and 2 are not the chain's.
    if (!gamePlay || !currentRoom || currentRoom->isTrapRoom()) return;
    if (currentRoom->roomId == 2) {
        gamePlay->OpenCollectCoinUI();
    } else if (currentRoom->roomId == 1) {
        gamePlay->OpenBoosterUI();
    }
}

void Player::SetPos(eng::Vec2 position) {
    pos = oldPos = position;
    // The ratio comes first, because the collider, the ray offset and the drawn scale are all
    // worked out from it.
    ratio = currentRoom ? currentRoom->GetSpaceRatio(pos.y) : 1.0f;
    ResizeCollider();
    // Half the skin only; the next movement step restores the full one.
    raySpaceOffset = (boxSize() - eng::Vec2{skinWidth, skinWidth}) / 2;
    TakeScale();
    transform().SetPosition({pos.x, pos.y, 0});
}

void Player::Move(eng::Vec2 direction) {
    if (pepsi) return;
    controlDir = direction;
    if (goingThroughDoor) {
        // During a door passage a push only turns the character; Look also sets the velocity to
        // zero.
        Look(direction);
        return;
    }
    if (direction.x + direction.y != 0) lookDir = direction;
    // A zero component keeps the previous facing on that axis.
    if (direction.x != 0) axisDir.x = Sign(direction.x);
    if (direction.y != 0) axisDir.y = Sign(direction.y);
    ratio = currentRoom ? currentRoom->GetSpaceRatio(pos.y) : 1.0f;
    // With a ratio of 1, a speed of 5 and the 0.9 of a heavy item, a full push gives 4.5 units per
    // second.
    velocity.x = movementRatio * ratio * direction.x * movementSpeed;
    // The tilt shortens movement in depth: at 60 degrees 1 - cos is 0.5, so walking up or down
    // goes at half speed.
    velocity.y = movementRatio * ratio * direction.y * movementSpeed * (1 - std::cos(tiltAngle * eng::kDegToRad));
}

void Player::Look(eng::Vec2 direction) {
    if (pepsi) return;
    lookDir = direction;
    axisDir = {Sign(direction.x), Sign(direction.y)};
    velocity = {0, 0};
    scale.x = ratio * float(axisDir.x);
    if (graphic) graphic->localScale = scale;
}

void Player::CheckMove() {
    if (pepsi) return;
    // The step order matters: newCheck proposes a position from oldPos, LimitPos holds it inside
    // the room, and only then is it written to the transform and kept as the start of the next
    // step.
    newCheck();
    LimitPos();
    ResizeCollider();
    raySpaceOffset = boxSize() / 2 - eng::Vec2{skinWidth, skinWidth};
    TakeScale();
    transform().SetPosition({pos.x, pos.y, 0});
    oldPos = pos;
    if (scanning && entered) ScanItem();
}

void Player::newCheck() {
    const float dt = eng::Time::Current().deltaTime();
    const eng::Vec2 size = boxSize();
    hitNgang = false;
    changeVel = false;
    // Both the sideways and the up-and-down cast start from here, where the step began, even after
    // pos has changed.
    rootPos = oldPos;
    hitBox = raySpaceOffset * 2;

    // The cast covers the skin left out of the box plus this frame's travel: a skin of 0.02, speed
    // 5 and 0.02 s reach 0.12.
    hit = eng::Physics::BoxCast(rootPos, hitBox, 0, {float(axisDir.x), 0}, skinWidth + std::fabs(velocity.x) * dt,
                                obstacleLM);
    if (hit) {
        hitNgang = true;
        angle = SignedAngle({-float(axisDir.x), 0}, hit.normal);
        if (Near(angle, 0)) {
            // A wall met squarely leaves the box flush against it: contact at x = 3, facing right
            // with a width of 1, puts the centre at 2.5.
            pos.x = hit.point.x - float(axisDir.x) * size.x / 2;
        } else if (Near(std::fabs(angle), 180)) {
            pos.x = hit.point.x + float(axisDir.x) * size.x / 2;
        } else if (!IsWholeQuarterTurn(angle)) {
            // A slanted surface is measured again, now against the real direction of travel;
            // checkY compares with this angle later.
            angle = SignedAngle(-velocity, hit.normal);
            pos.x = hit.point.x - float(axisDir.x) * (skinWidth + size.x / 2);
            const float s = std::sin(angle * eng::kDegToRad) * movementSpeed * ratio;
            // The normal turned a quarter gives the direction along the surface. At speed 4 and
            // ratio 1, moving right into a normal of (-0.71, 0.71) gives an angle of -45, s of
            // about -2.83 and a slide of about (1, 1).
            tmpVel = {-0.5f * hit.normal.y * s, 0.5f * hit.normal.x * s};
            changeVel = true;
            pos += tmpVel * dt;
            checkY();
        }
    } else {
        pos.x += velocity.x * dt;
    }

    oldPos = pos;
    hitDoc = false;
    // Slightly narrower than the sideways box, so a wall the body is brushing does not count as an
    // obstacle above or below.
    hitBox = {1.99f * raySpaceOffset.x, 2 * raySpaceOffset.y};
    const eng::Vec2 v = changeVel ? tmpVel : velocity;
    hit = eng::Physics::BoxCast(rootPos, hitBox, 0, {0, v.y}, skinWidth + std::fabs(v.y) * dt, obstacleLM);
    if (hit) {
        hitDoc = true;
        angle = SignedAngle({0, -float(axisDir.y)}, hit.normal);
        if (Near(angle, 0)) {
            // Contact at y = 2 when facing up, with a height of 1, puts the centre at 1.5.
            pos.y = hit.point.y - float(axisDir.y) * size.y / 2;
        } else if (Near(std::fabs(angle), 180)) {
            pos.y = hit.point.y + float(axisDir.y) * size.y / 2;
        }
    }
    // A slide has already added its own vertical part to pos, so the plain step is left out.
    if (!hitDoc && !changeVel) pos.y += velocity.y * dt;
    oldPos.y = pos.y;
}

void Player::checkY() {
    const float dt = eng::Time::Current().deltaTime();
    hit = eng::Physics::BoxCast(pos, hitBox, 0, {0, tmpVel.y}, skinWidth + std::fabs(tmpVel.y) * dt, obstacleLM);
    if (!hit) return;
    // The same angle as before means this is the surface being slid along, and the slide stands.
    if (Near(SignedAngle(-velocity, hit.normal), angle)) return;
    // Another obstacle is in the way: the slide is taken back, and if that surface lies square to
    // the vertical motion the box is set flush against it.
    pos -= tmpVel * dt;
    if (!Near(UnsignedAngle({0, tmpVel.y}, -hit.normal), 0)) return;
    pos.y = hit.point.y - float(Sign(tmpVel.y)) * boxSize().y / 2;
}

void Player::LimitPos() {
    if (!currentRoom) return;
    // The sideways limits depend on the height, so they are asked for the current y.
    const eng::Vec2 limits = currentRoom->limitX(pos.y);
    pos.x = eng::Clamp(pos.x, limits.x, limits.y);
    const float roomY = currentRoom->transform().position().y;
    const eng::Vec2 rangeY = Tuning::data().romRangeY;
    // The range is relative to the room: a room at y = 10 with a range of -2 to 1 allows 8 to 11.
    pos.y = eng::Clamp(pos.y, roomY + rangeY.x, roomY + rangeY.y);
}

void Player::GoingThroughDoor(bool value) {
    goingThroughDoor = value;
    // Idle ignores moves while the flag is set, so the character waits there for the walk to
    // start.
    if (value && stateMachine) stateMachine->ChangeState(stateMachine->idleState());
}

void Player::ExitCurrentRoom(Room* toRoom, eng::Vec2 disappearPos, eng::Vec2 startAppearPos, eng::Vec2 appearPos) {
    // Until the walk's Exit calls Entered, the character neither scans furniture nor takes hits.
    entered = false;
    if (!stateMachine) return;
    // The data goes in before the change of state, because Enter already uses it.
    stateMachine->goToOtherRoomState()->SetData(toRoom, disappearPos, startAppearPos, appearPos, carriedItem());
    stateMachine->ChangeState(stateMachine->goToOtherRoomState());
}

void Player::Exit100Doors(eng::Vec2 disappearPos) {
    entered = false;
    if (!stateMachine) return;
    // With no target room, reaching the vanishing point ends in victory instead of a room switch.
    stateMachine->goToOtherRoomState()->SetData(disappearPos, carriedItem());
    stateMachine->ChangeState(stateMachine->goToOtherRoomState());
}

void Player::JustGoToTrapDoor(TrapDoor* trapDoor) {
    if (currentRoom) currentRoom->PlayerGo2TrapDoor(trapDoor);
    inPathRoom = currentRoom;
}

void Player::GoBackRightRoom() {
    inPathRoom = nullptr;
}

void Player::GetScared(float dirX, float delay, bool jumpBack) {
    if (pepsi || hidden || !stateMachine) return;
    // A fright must not cut off a walk between two rooms.
    if (stateMachine->currentState() == stateMachine->goToOtherRoomState()) return;
    stateMachine->scaredState()->SetData(dirX, delay, jumpBack);
    stateMachine->ChangeState(stateMachine->scaredState());
}

bool Player::CheckAvailableSpaceBehind(float distance) {
    // Uses the start point and box left by the last newCheck, so the answer refers to that step.
    hit = eng::Physics::BoxCast(rootPos, hitBox, 0, {-float(axisDir.x), 0}, skinWidth + distance, obstacleLM);
    return !hit;
}

void Player::ActiveScan(bool on) {
    scanning = on;
    // Forgetting the last find lets the next scan announce the same furniture again.
    lastScanFurniture = nullptr;
}

void Player::ScanItem() {
    if (!currentRoom) return;
    currentFurniture = currentRoom->ScanItem(lastScanFurniture.get(), lastInteractedFurniture.get());
    if (currentFurniture == lastScanFurniture) return;
    if (Furniture* found = currentFurniture.get()) {
        found->Notifi(true);
        // This clears lastScanFurniture, so the new find is stored only afterwards.
        if (lastScanFurniture) OutOfRangeLastItem();
        lastScanFurniture = found;
        return;
    }
    // Nothing was found, but the last furniture is let go only once it reports being out of range.
    // Until then it stays remembered and this branch runs again on later scans; if it can still be
    // used, just its notice is withdrawn.
    if (Furniture* last = lastScanFurniture.get()) {
        if (last->CanInteract()) {
            last->Notifi(false);
        } else if (last->OutRange()) {
            OutOfRangeLastItem();
        }
    }
    if (Furniture* used = lastInteractedFurniture.get()) {
        if (used->CanInteract()) {
            used->Notifi(false);
        } else if (used->OutRange()) {
            OutOfRangeLastInteractedItem();
        }
    }
}

void Player::Interact() {
    Furniture* furniture = currentFurniture.get();
    if (!furniture) return;
    Look({float(Sign(furniture->transform().position().x - pos.x)), 0});
    // Moving on to other furniture releases the one used before it.
    if (lastInteractedFurniture && lastInteractedFurniture != furniture) lastInteractedFurniture->OutOfRange();
    furniture->Interact();
    if (furniture->interacted()) lastInteractedFurniture = furniture;
}

void Player::OutOfRangeLastItem() {
    if (Furniture* furniture = lastScanFurniture.get()) furniture->OutOfRange();
    lastScanFurniture = nullptr;
}

void Player::OutOfRangeLastInteractedItem() {
    if (Furniture* furniture = lastInteractedFurniture.get()) furniture->OutOfRange();
    lastInteractedFurniture = nullptr;
}

void Player::Hide(bool hide, std::optional<eng::Vec2> spot) {
    // Read before the flag changes, since it decides below whether there is a hiding place to
    // climb out of.
    const bool wasHidden = hidden;
    hidden = hide;
    if (hide) {
        if (stateMachine) stateMachine->ChangeState(stateMachine->hideState());
        // The aura moves to the hiding spot; coming out puts it back at its place on the body.
        if (aura && spot) aura->SetPosition({spot->x, spot->y, 0});
    } else {
        // Only a hiding place the character is in lets it out: a fall or a
        // death beside a shut wardrobe must not run its climb-out.
        Furniture* hidingPlace = wasHidden ? currentFurniture.get() : nullptr;
        if (hidingPlace) hidingPlace->Uninteract();
        currentFurniture = lastScanFurniture = lastInteractedFurniture = nullptr;
        if (aura) aura->localPosition = {0, 1.4f, 0};
        // A hiding place brings the character out where its climb-out ends;
        // without one, it comes out at once.
        const bool broughtOut = hidingPlace && hidingPlace->LettingCharacterOut();
        if (!broughtOut && stateMachine && stateMachine->currentState() == stateMachine->hideState())
            stateMachine->ChangeState(stateMachine->idleState());
    }
    if (currentRoom) currentRoom->GoDark(hidden);
}

void Player::AuraShine(bool shine) {
    if (currentRoom) currentRoom->GoDark(shine);
}

void Player::TellWalkingStates(EPickable kind) {
    if (!stateMachine || !stateMachine->idleState()) return;
    stateMachine->idleState()->SetData(kind);
    stateMachine->moveState()->SetData(kind);
}

bool Player::flashLightOn() const {
    return flashLight && flashLight->isOn();
}

void Player::TurnFlashLight(bool on, bool charge) {
    if (FlashLight* light = flashLight.get()) {
        if (charge) light->FullyCharge();
        light->Turn(on);
        // The light may refuse for lack of charge, so the poses follow its real state and not the
        // request.
        on = light->isOn();
    }
    if (!stateMachine || !stateMachine->idleState()) return;
    stateMachine->idleState()->HoldFlashLight(on);
    stateMachine->moveState()->HoldFlashLight(on);
}

EPickable Player::carriedItem() const {
    return currentHoldItem ? currentHoldItem->itemType : EPickable::Null;
}

eng::Transform* Player::getItemParent(EPickable itemType) {
    const bool inHand = itemType == EPickable::Key || itemType == EPickable::Lockpick || itemType == EPickable::Coin ||
                        itemType == EPickable::Vitamin_Bottle || itemType == EPickable::Flash_Light;
    // Looking up the parent also sets the walking speed: carrying kinds slow it to 0.9, hand-held
    // ones restore 1.
    movementRatio = inHand ? 1.0f : 0.9f;
    return inHand ? hand.get() : carryAnchor.get();
}

bool Player::PickItem(PickableItem* item, int32_t fixedCoin) {
    if (!item) return false;
    const bool consumable = !item->isHoldableItem();
    // Consumables are used on arrival, so they may be taken with full hands.
    if (currentHoldItem && !consumable) return false;
    // A carried kind cannot land in the hand while another is flying to it.
    if (isPickingItem && !consumable) return false;
    eng::Transform* anchor = getItemParent(item->itemType);
    if (!consumable) {
        // Counts as held from the start of the flight, so a second holdable item is refused
        // meanwhile. PickVisibleItem fills this only on arrival and relies on isPickingItem
        // instead.
        currentHoldItem = item;
        TellWalkingStates(item->itemType);
    }
    // References, because the character or the item may be destroyed before the flight ends.
    eng::Ref<Player> self(this);
    eng::Ref<PickableItem> flying(item);
    auto arrive = [self, flying, fixedCoin] {
        if (self && flying) self->Arrived(flying.get(), fixedCoin);
    };
    if (anchor) {
        GameCore::MoveTo(item->transform(), *anchor, arrive, 2);
    } else {
        arrive();
    }
    return true;
}

void Player::Arrived(PickableItem* item, int32_t fixedCoin) {
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    switch (item->itemType) {
        case EPickable::Flash_Light:
            // Charged first, because Turn does not light an empty battery.
            if (flashLight) flashLight->Charge(float(Tuning::data().pickUpFlashlightTime));
            if (!flashLightOn()) TurnFlashLight(true, false);
            eng::Runtime::Current().Destroy(&item->gameObject());
            break;
        case EPickable::Vitamin_Bottle:
            Heal(float(Tuning::data().pickUpVitaminValue));
            eng::Runtime::Current().Destroy(&item->gameObject());
            break;
        case EPickable::Coin:
            // A fixedCoin of 0 means the value comes from the game data.
            if (gamePlay) gamePlay->CollectCoin(fixedCoin != 0 ? fixedCoin : gamePlay->data().getCoinPickValue());
            eng::Runtime::Current().Destroy(&item->gameObject());
            break;
        // Other kinds stay in the hand, so nothing is destroyed here.
        default:
            if (sound) sound->PlaySfx(Tuning::data().pickItem, 0, 0.8f, false);
            break;
    }
}

bool Player::PickVisibleItem(VisibleItem* pickItem) {
    PickableItem* avatar = pickItem ? pickItem->avatar.get() : nullptr;
    if (!avatar) return false;
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (PickableItem* carried = currentHoldItem.get()) {
        // What is in the hand is thrown down as its visible kind; with none to
        // show it by, the take is refused rather than the carried item lost.
        VisibleItem* thrown = gamePlay ? gamePlay->GetVisibleItem(carried->itemType) : nullptr;
        if (!thrown) return false;
        if (sound && gamePlay) sound->PlaySfx(gamePlay->data().tossItem, 0, 0.8f, false);
        thrown->ThrowInto(currentRoom.get(), hand ? hand->position() : transform().position(),
                          pickItem->transform().position().xy());
        eng::Runtime::Current().Destroy(&carried->gameObject());
        currentHoldItem = nullptr;
    }
    isPickingItem = true;
    eng::Transform* anchor = getItemParent(avatar->itemType);
    TellWalkingStates(avatar->itemType);
    eng::Ref<Player> self(this);
    eng::Ref<PickableItem> flying(avatar);
    eng::Ref<VisibleItem> source(pickItem);
    auto arrive = [self, flying, source] {
        if (!self) return;
        // Cleared even if the item vanished in flight; otherwise later pickups of holdable items
        // would stay refused.
        self->isPickingItem = false;
        if (!flying) return;
        self->currentHoldItem = flying;
        if (source && self->currentRoom) self->currentRoom->AVisibleItemHasRemoved(source.get());
        if (SoundManager* s = SoundManager::instance()) s->PlaySfx(Tuning::data().pickItem, 0, 0.8f, false);
    };
    if (anchor) {
        GameCore::MoveTo(avatar->transform(), *anchor, arrive, 2);
    } else {
        arrive();
    }
    return true;
}

PickableItem* Player::UseItem() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().tossItem, 0, 0.8f, false);
    PickableItem* item = currentHoldItem.get();
    if (!item) return nullptr;
    item->transform().SetParent(nullptr, true);
    currentHoldItem = nullptr;
    movementRatio = 1;
    TellWalkingStates(EPickable::Key);
    // The item is detached but not destroyed: from here on it is the caller's to deal with.
    return item;
}

void Player::Pepsi() {
    pepsi = true;
    // Move and Look no longer touch the velocity once the flag is set, so it is cleared here.
    velocity = {0, 0};
}

void Player::newLife() {
    currentHealth_ = maxHealth;
    dead_ = false;
    // A change of 0 with full health lets listeners refresh without showing a gain.
    if (onHealthChanged.HasListeners()) onHealthChanged.Raise(0, maxHealth);
    eng::SetActive(bloodPuddle, false);
    goingThroughDoor = false;
}

void Player::GetHit(float damage, float, EMonster monster) {
    if (!entered || pepsi) return;
    GamePlay* gamePlay = GamePlay::instance();
    SoundManager* sound = SoundManager::instance();
    if (gamePlay && sound) sound->PlayRndSfx(0, 0.4f, gamePlay->data().playerGetHits);
    // Comes before the health check, so a fatal blow goes on to the die state and is not replaced
    // by the recoil.
    if (stateMachine) stateMachine->ChangeState(stateMachine->getHitState());
    // Listeners get a fraction: a damage of 25 arrives as 0.25.
    onHit.Raise(damage / 100);
    currentHealth_ -= damage;
    if (onHealthChanged.HasListeners()) onHealthChanged.Raise(-damage, currentHealth_);
    if (sound) sound->Vibrate(30);
    if (currentHealth_ <= 0) {
        // Clamped after the event: 10 health less 25 is raised as -15 and then stored as 0.
        currentHealth_ = 0;
        Ded(monster);
    }
}

void Player::Heal(float amount) {
    PlayGameClip(&GameData::healing, 0.8f);
    // Healing stops at the maximum: 90 plus 30 of 100 leaves 100.
    currentHealth_ = std::min(maxHealth, currentHealth_ + amount);
    // The event reports the amount asked for, not the amount gained.
    if (onHealthChanged.HasListeners()) onHealthChanged.Raise(amount, currentHealth_);
}

bool Player::CanAttackBy(const Monster& monster) const {
    return monster.currentRoom() && monster.currentRoom() == currentRoom.get() && !hidden && !pepsi;
}

void Player::Ded(EMonster monster) {
    // A monster may strike "whatever the state": one death, one screen, one count.
    if (dead_) return;
    // Set before the listeners and the state change run, so a strike they cause cannot count a
    // second death.
    dead_ = true;
    ++deaths;
    killedBy = monster;
    const std::string roomName = currentRoom ? currentRoom->gameObject().name : "";
    Analytics::Log("player_die", {{"causedby", std::string(eng::EnumName(monster))}, {"roomName", roomName}});
    onDeath.Raise(monster, highestRoomId);
    if (stateMachine) stateMachine->ChangeState(stateMachine->dieState());
    eng::SetActive(bloodPuddle, true);
    PlayGameClip(&GameData::playerFlesh, 0.8f);
}

void Player::Fall2Pepsi(float faceX) {
    onHit.Raise(1);
    if (stateMachine) {
        // Enter turns the character by this value, so it is stored first.
        stateMachine->fall2PepsiState()->SetData(faceX);
        stateMachine->ChangeState(stateMachine->fall2PepsiState());
    }
    eng::SetActive(bloodPuddle, true);
}

void Player::DedHit() {
    // The door walk keeps its own animation.
    if (!stateMachine || stateMachine->currentState() == stateMachine->goToOtherRoomState()) return;
    stateMachine->PlayAnim("lie_gethit", false, 1);
}

void Player::Revive() {
    ++revives;
    gameObject().SetActive(false);
    if (currentRoom) Appear(currentRoom.get());
    // Has to come before StandUp, which clears goingThroughDoor. A character lost in a doorway is
    // put in front of the door on its side of the room: x = 3 in a room centred at 0 takes the
    // right one.
    if (goingThroughDoor && currentRoom) {
        const bool rightSide = pos.x > currentRoom->transform().position().x;
        eng::Transform* anchor = rightSide ? currentRoom->rightDoorFrontAnchor() : currentRoom->leftDoorFrontAnchor();
        if (anchor) SetPos(anchor->position().xy());
    }
    gameObject().SetActive(true);
    // Deactivating stopped the heartbeat's sequence: it must be able to start again.
    offset = 0;
    StandUp();
    // Follows StandUp, which has just woken the machine into idle.
    if (stateMachine) stateMachine->Ready();
}

void Player::Suffocated() {
    if (currentRoom) currentRoom->GoDark(false);
    // Update refills this by one a second, so a capacity of 10 hides the icon again after ten
    // seconds.
    lungHealth = 0;
    eng::SetActive(lungIcon, true);
    if (SoundManager* sound = SoundManager::instance()) sound->Vibrate(20);
    HeartBeating(0.35f);
}

void Player::HeartBeating(float interval) {
    // A heartbeat already under way is not doubled: the new interval and volume simply carry it on
    // from the start of its course.
    const bool running = heartbeat_ && eng::Runtime::Current().scheduler().IsRunning(heartbeat_);
    offset = interval;
    volume = 1;
    if (!running) heartbeat_ = StartSequence(Heartbeat());
}

eng::Sequence Player::Heartbeat() {
    // Beats slow down and fade until the interval reaches 0.6: starting at 0.35 that is about 25
    // beats, with the volume falling from 1 to about 0.5.
    while (offset < 0.6f) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().heartbeat, 0, volume, false);
        offset += 0.01f;
        volume -= 0.02f;
        co_await eng::Wait(offset);
    }
    offset = 0;
}

void Player::Update() {
    // The exact comparison works because std::min below returns lungCapacity itself once the lungs
    // are full.
    if (lungHealth == lungCapacity) return;
    lungHealth = std::min(lungCapacity, lungHealth + eng::Time::Current().deltaTime());
    if (lungHealth == lungCapacity) eng::SetActive(lungIcon, false);
}
