/*
 * Runs one room of the chain: its placement, hidden items, monsters, lamps and exit lock. SetData
 * puts the room in place, Start hides the items and then tests whether the lock can be solved, and
 * PlayerEnter or PlayerBack brings the room to life when the character arrives. Monsters join and
 * leave through MonsterEnter, MonsterExit and MonsterDie, which edit the shared list allMonsters.
 * Code that calls into monsters therefore walks a copy of that list and tests each reference,
 * since it may have gone empty.
 */
#include "game/world/Room.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumInfo.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/GameSounds.h"
#include "game/furniture/BookCase.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/Switcher.h"
#include "game/furniture/VisibleItem.h"
#include "game/furniture/Windows.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/BackwardDoor.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/LightBulb.h"
#include "game/world/TrapDoor.h"
#include "game/world/Tuning.h"

namespace {

// Removes the references that test empty and keeps the order of the rest.
template <class T>
void DropDestroyed(std::vector<eng::Ref<T>>& list) {
    std::erase_if(list, [](const eng::Ref<T>& r) { return !r; });
}

}  // namespace

// The poles lie 70 to each side of the room's origin and 3.68 below it: a room at (200, 0) has
// them at x 130 and 270, y -3.68.
eng::Vec2 Room::LeftPole() const {
    const eng::Vec3 p = transform().position();
    return {p.x - 70, p.y - 3.68f};
}

eng::Vec2 Room::RightPole() const {
    const eng::Vec3 p = transform().position();
    return {p.x + 70, p.y - 3.68f};
}

// The four anchors are null when their door is not set, so callers must test them. Mind the
// pivots: on the backward door the exit pivot is the front and the enter pivot lies behind, while
// on the exit door the exit pivot is the one behind.
eng::Transform* Room::leftDoorFrontAnchor() const {
    return backwardDoor ? backwardDoor->exitPitvot.get() : nullptr;
}
eng::Transform* Room::leftDoorBehindAnchor() const {
    return backwardDoor ? backwardDoor->enterPivot.get() : nullptr;
}
eng::Transform* Room::rightDoorFrontAnchor() const {
    return exitDoor ? exitDoor->frontAnchor() : nullptr;
}
eng::Transform* Room::rightDoorBehindAnchor() const {
    return exitDoor ? exitDoor->exitPivot.get() : nullptr;
}

float Room::GetSpaceRatio(float posY) const {
    return SpaceRatio(posY, transform().position().y, Tuning::data());
}

eng::Vec2 Room::limitX(float posY) const {
    // The bot asks this many times a frame: the placement and tuning are read once.
    const eng::Vec3 at = transform().position();
    const GameData& data = Tuning::data();
    const float ratio = SpaceRatio(posY, at.y, data);
    const eng::Vec2 range = data.romRangeX;
    // Both ends shrink or grow around the room's own x. With a range of -8 to 8, a ratio of 0.9
    // and the room at x 100, the limits are 92.8 and 107.2.
    return {at.x + range.x * ratio, at.x + range.y * ratio};
}

// The ratio is 1 at the lower edge of the vertical range and falls linearly above it. With
// tiltValue 20, a point 2 above that edge gives 1 - 2 / 20 = 0.9. tiltValue must not be zero.
float Room::SpaceRatio(float posY, float roomY, const GameData& data) const {
    return 1.0f - (posY - roomY - data.romRangeY.x) / tiltValue;
}

// Rooms sit side by side by id: with roomLength 20, room 3 stands at x 60. The position and the
// player reference are set before furniture and monsters are handed the room, so they can read
// both from it.
void Room::SetData(int32_t id, float y) {
    transform().SetPosition({roomLength * float(id), y, 0});
    gameObject().SetActive(true);
    windows.clear();
    std::vector<Windows*> found;
    gameObject().GetComponentsInChildren(found);
    for (Windows* w : found)
        windows.emplace_back(w);
    roomId = id;
    if (GamePlay* gamePlay = GamePlay::instance()) player = gamePlay->player;
    // Both tests are needed: a room with id 0 at another height keeps its backward door.
    if (id == 0 && y == 0 && backwardDoor) {
        backwardDoor->locked = true;
        backwardDoor->gameObject().SetActive(false);
    }
    for (const auto& furniture : furnitureItems) {
        if (furniture) furniture->AutoScale(this);
    }
    PruneMonsters();
    // MonsterEnter appends to allMonsters and MonsterExit erases from it. If a monster's call led
    // back to either during the loop, walking the list itself would break the iteration.
    const std::vector<eng::Ref<Monster>> monsters = allMonsters;
    for (const auto& monster : monsters) {
        if (monster) monster->Init(this);
    }
}

void Room::Enable() {
    gameObject().SetActive(true);
}

// Furniture and monsters get their call while the room object is still active; deactivating it
// comes last.
void Room::Disable() {
    for (const auto& furniture : furnitureItems) {
        if (furniture) furniture->Disable();
    }
    PruneMonsters();
    const std::vector<eng::Ref<Monster>> monsters = allMonsters;
    for (const auto& monster : monsters) {
        if (monster) monster->Disable();
    }
    gameObject().SetActive(false);
}

void Room::ReadyFirt() {
    readyFirstEvt.Invoke();
}

void Room::Start() {
    trapdoors.clear();
    std::vector<TrapDoor*> found;
    gameObject().GetComponentsInChildren(found);
    for (TrapDoor* t : found)
        trapdoors.emplace_back(t);
    // Items must be hidden before the puzzle test, which counts what lies in the furniture. The
    // other way round, a key still waiting in hiddenItems would count as absent and the exit would
    // open.
    HideItems();
    OpenIfPuzzleUnsolvable();
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && gamePlay->MonsterStartsOnFirstFrame(roomMonsterType)) CreateRoomMonster();
}

void Room::HideItems() {
    // Which furniture holds what is part of the run's layout, not of the
    // shared stream the weather and the scares draw from.
    GamePlay* gamePlay = GamePlay::instance();
    // Without a GamePlay the seed is 0, so the same furniture and items give the same placement.
    eng::Random layout(gamePlay ? gamePlay->RoomLayoutSeed(*this) : 0);
    eng::Random::Scope useLayout(layout);
    std::vector<Furniture*> candidates;
    if (!hiddenItems.empty()) candidates.reserve(furnitureItems.size());
    for (EPickable item : hiddenItems) {
        // Candidates are gathered afresh for each item, because the item placed before may have
        // filled its piece of furniture.
        candidates.clear();
        for (const auto& furniture : furnitureItems) {
            if (furniture && furniture->CanPutItem()) candidates.push_back(furniture.get());
        }
        if (candidates.empty()) continue;  // no room for it: the item is dropped
        candidates[size_t(eng::Random::Current().Range(0, int(candidates.size())))]->PutItem(item);
    }
}

void Room::EnableTrapRooms() {
    for (const auto& trapDoor : trapdoors) {
        if (trapDoor && trapDoor->nextRoom()) trapDoor->nextRoom()->Enable();
    }
}

void Room::TellWindowsPlayerEntered() {
    DropDestroyed(windows);
    if (windows.empty()) return;
    // The more windows, the quieter each one: one plays at 0.9, two at 0.6, six at 0.4, and the
    // level stays above 0.3. The return for an empty list also keeps the division from zero.
    const float volume = 0.3f + 0.6f / float(windows.size());
    for (const auto& w : windows)
        w->PlayerEnter(volume);
}

void Room::PlaceCamera() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec3 p = transform().position();
    // The lower edge of the view stays 5.4 below the room's origin whatever the camera size,
    // taking orthographicSize as half the view height. A size of 5.4 centres on the origin; a size
    // of 4 puts the camera 1.4 lower.
    camera->transform().SetPosition({p.x, p.y - (5.4f - camera->orthographicSize), -10});
}

void Room::PlayerEnter() {
    if (!enteredBefore) {
        // Set before the event is raised, so a listener that leads back here cannot raise it
        // twice.
        enteredBefore = true;
        playerEnterEvt.Invoke();
    }
    EnableTrapRooms();
    TellWindowsPlayerEntered();
    if (backwardDoor) backwardDoor->PlayerAppear();
    if (player) player->Appear(this);
    PlaceCamera();
    WakeMonsters();
    if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->RefreshNavGrid();
}

// The character returns either through the trap door noted by PlayerGo2TrapDoor or through the
// exit door. The note is cleared once used, so the next return goes by the exit door unless
// another trap door is noted.
void Room::PlayerBack() {
    if (trapDoorPlayerGone) {
        trapDoorPlayerGone->PlayerGoBack(player.get());
        trapDoorPlayerGone = nullptr;
    } else {
        if (exitDoor) exitDoor->PlayerGoBack(player.get());
        EnableTrapRooms();
    }
    TellWindowsPlayerEntered();
    if (player) player->Appear(this);
    PlaceCamera();
    WakeMonsters();
    if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->RefreshNavGrid();
}

void Room::PlayerExit() {
    PruneMonsters();
    const std::vector<eng::Ref<Monster>> monsters = allMonsters;
    for (const auto& monster : monsters) {
        // A monster whose goThroughDoor is not 0 is passed over here and in WakeMonsters, so it is
        // told neither that the player left nor to wake.
        if (monster && monster->goThroughDoor() == 0) monster->NoMorePlayer();
    }
}

void Room::PlayerGo2TrapDoor(TrapDoor* trapDoor) {
    trapDoorPlayerGone = trapDoor;
}

void Room::DisableConnectTrapRooms() {
    for (const auto& trapDoor : trapdoors) {
        if (trapDoor && trapDoor->nextRoom()) trapDoor->nextRoom()->Disable();
    }
}

void Room::WakeMonsters() {
    PruneMonsters();
    const std::vector<eng::Ref<Monster>> monsters = allMonsters;
    for (const auto& monster : monsters) {
        if (monster && monster->goThroughDoor() == 0) monster->WakeUp();
    }
}

void Room::PruneMonsters() {
    DropDestroyed(allMonsters);
}

// Makes the room's monster at most once while roomMonster is set. The template is checked before
// it is copied, so a bad one leaves nothing to clean up. Failure sets the type to None, which
// makes later calls return early and keeps the warning from repeating.
void Room::CreateRoomMonster() {
    if (roomMonster) return;
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay || roomMonsterType == EMonster::None) return;
    const std::string_view kind = eng::EnumName(roomMonsterType);
    const eng::GameObject* prefab = gamePlay->GetMonsterPrefab(roomMonsterType);
    // A template that cannot work makes nothing; the run goes on without it.
    if (!prefab) {
        eng::Log::Warn("room " + gameObject().name + ": no monster template for " + std::string(kind));
        roomMonsterType = EMonster::None;
        return;
    }
    const Monster* model = prefab->GetComponent<Monster>();
    const std::string problem = model ? model->MissingContent() : "no Monster on the template";
    if (!problem.empty()) {
        eng::Log::Warn("room " + gameObject().name + ": monster template for " + std::string(kind) +
                       " unusable: " + problem);
        roomMonsterType = EMonster::None;
        return;
    }
    Monster* monster = gamePlay->MakeFromTemplate(*prefab).GetComponent<Monster>();
    if (!monster) return;
    // Stored before Init, so a call back into CreateRoomMonster from there makes no second
    // monster.
    roomMonster = monster;
    monster->Init(this);
}

// Unlike MonsterExit, this leaves roomMonster set, so CreateRoomMonster still won't make another
// while that monster exists.
void Room::MonsterLeft(Monster* monster) {
    std::erase_if(allMonsters, [monster](const eng::Ref<Monster>& m) { return m == monster; });
}

// Going to the next room, the monster vanishes behind this room's right door, starts behind the
// target's left door and appears in front of it; going back mirrors this. When there is no
// neighbour or an anchor is null, nothing moves and finishedCallback is not called.
void Room::MonsterGoToOtherRoom(Monster* monster, bool goNext, std::function<void()> finishedCallback) {
    GamePlay* gamePlay = GamePlay::instance();
    Room* target = gamePlay && monster ? gamePlay->GetSpawnedRoom(*this, goNext) : nullptr;
    if (!target) return;
    eng::Transform* disappear = goNext ? rightDoorBehindAnchor() : leftDoorBehindAnchor();
    eng::Transform* start = goNext ? target->leftDoorBehindAnchor() : target->rightDoorBehindAnchor();
    eng::Transform* appear = goNext ? target->leftDoorFrontAnchor() : target->rightDoorFrontAnchor();
    if (!disappear || !start || !appear) return;
    // The room changes where the monster vanishes, inside the door move.
    monster->ExitCurrentRoom(target, disappear->position().xy(), start->position().xy(), appear->position().xy(),
                             std::move(finishedCallback));
}

void Room::MonsterEnter(Monster* monster) {
    if (!monster) return;
    for (const auto& m : allMonsters) {
        // A monster is listed once however often it enters, so each walk over the list calls it
        // once.
        if (m == monster) return;
    }
    allMonsters.emplace_back(monster);
}

void Room::MonsterExit(Monster* monster) {
    if (roomMonster == monster) roomMonster = nullptr;
    std::erase_if(allMonsters, [monster](const eng::Ref<Monster>& m) { return m == monster; });
}

void Room::MonsterDie(Monster* monster) {
    std::erase_if(allMonsters, [monster](const eng::Ref<Monster>& m) { return m == monster; });
    if (roomMonster == monster) roomMonster = nullptr;
}

void Room::KillMonster(Monster* monster) {
    if (!monster) return;
    // The room lets go of the monster first, so whatever its destruction sets off no longer finds
    // it here.
    MonsterDie(monster);
    monster->Destroy();
}

void Room::KillRoomMonsters() {
    // Each destruction takes the monster out of this list: walk a copy.
    const std::vector<eng::Ref<Monster>> monsters = allMonsters;
    for (const auto& monster : monsters) {
        if (monster && !monster->gameObject().isDestroying()) monster->Destroy();
    }
    allMonsters.clear();
    roomMonster = nullptr;
    // With the type at None, CreateRoomMonster makes no replacement.
    roomMonsterType = EMonster::None;
}

// Picks the nearest piece that can be interacted with and passes the side check, or null. A
// negative distance rules a piece out, and on a tie the earlier one in the list stays. Distances
// of 3, 1 and 2 pick the second.
Furniture* Room::ScanItem(Furniture* lastItem, Furniture* lastInteractedItem) {
    float best = std::numeric_limits<float>::max();
    Furniture* result = nullptr;
    for (size_t i = 0; i < furnitureItems.size(); ++i) {
        Furniture* furniture = furnitureItems[i].get();
        if (!furniture || !furniture->CanInteract()) continue;
        const float d = furniture->GetDistanceFromPlayer();
        if (d >= 0 && d < best && player && furniture->CheckSide(*player)) {
            result = furniture;
            best = d;
        } else if (furniture == lastItem) {
            if (player) player->OutOfRangeLastItem();
        } else if (furniture == lastInteractedItem) {
            if (player) player->OutOfRangeLastInteractedItem();
        }
    }
    return result;
}

void Room::VisibleItemPopOutSomeWhere() {
    // The list is rebuilt from the room's children so that a newly added item joins it; everything
    // is scaled again along with it.
    furnitureItems.clear();
    std::vector<Furniture*> found;
    gameObject().GetComponentsInChildren(found);
    for (Furniture* f : found) {
        furnitureItems.emplace_back(f);
        f->AutoScale(this);
    }
    PlayGameClip(&GameData::itemDrop, 0.8f);
}

void Room::PlayTerrorSound() {
    if (terrorSoundPlayed) return;
    terrorSoundPlayed = true;
    PlayGameClip(&GameData::terror, 0.8f);
    if (player) player->GetScared(0.1f, 0.2f, true);
}

void Room::AVisibleItemHasRemoved(Furniture* item) {
    if (!item) return;
    // Taken off the list before it is destroyed, so ScanItem cannot offer it any more.
    std::erase_if(furnitureItems, [item](const eng::Ref<Furniture>& f) { return f == item; });
    eng::Runtime::Current().Destroy(&item->gameObject());
}

// Going dark records which lamps were lit, and going light turns on just those: with two of five
// switched off, three go dark and the same three return. Calls must alternate, since a second call
// with true records an empty list. A lamp smashed in between stays dark, because isOn also looks
// at circuitBreak.
void Room::GoDark(bool dark) {
    if (dark) {
        currentOnLightBulbs.clear();
        for (const auto& bulb : lightBulbs) {
            if (bulb && bulb->isOn()) currentOnLightBulbs.push_back(bulb);
        }
    }
    for (const auto& bulb : currentOnLightBulbs) {
        if (bulb) bulb->TurnTheLight(!dark, false);
    }
}

void Room::LightFlashing(int count, float duration1, float duration2) {
    StartSequence(Flashing(count, duration1, duration2));
}

// Each round has two random waits, one lit and one dark. Four rounds with waits of 0.02 to 0.04 s
// last about 0.16 to 0.32 s.
eng::Sequence Room::Flashing(int count, float duration1, float duration2) {
    eng::Random& random = eng::Random::Current();
    while (count > 0) {
        --count;
        for (const auto& bulb : lightBulbs) {
            if (bulb) bulb->Flash(true);
        }
        co_await eng::Wait(random.Range(duration1, duration2));
        for (const auto& bulb : lightBulbs) {
            if (bulb) bulb->Flash(false);
        }
        co_await eng::Wait(random.Range(duration1, duration2));
    }
    for (const auto& bulb : lightBulbs) {
        // Flash(false) leaves every lamp dark, so this returns each to the state of its switch,
        // smashed ones staying dark.
        if (bulb) bulb->Refresh();
    }
}

// Each lamp judges whether the step swept over it.
void Room::DestroyLight(float, float oldPosX, float posX) {
    for (const auto& bulb : lightBulbs) {
        if (bulb) bulb->Ruin(oldPosX, posX);
    }
}

void Room::UnlockDoor() {
    if (exitDoor) exitDoor->Unlock();
}

void Room::CheckUnlockSystem() {
    // A slot counts once its item has landed, not when the button was pressed.
    for (const auto& part : lockParts) {
        if (part && !part->installed()) return;
    }
    // Also reached when lockParts is empty, so a call then unlocks at once.
    UnlockDoor();
}

void Room::ItemCounts::Add(EPickable kind) {
    // A kind outside the table is not counted, and Take refuses it too.
    if (size_t(kind) < of.size()) ++of[size_t(kind)];
}

bool Room::ItemCounts::Take(EPickable kind) {
    if (size_t(kind) >= of.size() || of[size_t(kind)] <= 0) return false;
    --of[size_t(kind)];
    return true;
}

// The counts come by value, so the caller's copy is untouched while slots use items up. Two slots
// for the same key need two such items; with one, the second slot is reported. Switchers need no
// item, and installed parts already have theirs. An empty string means every slot can be filled.
std::string Room::UnsolvableLockPart(ItemCounts available) const {
    for (const auto& part : lockParts) {
        if (!part || part->installed() || dynamic_cast<const Switcher*>(part.get())) continue;
        if (!available.Take(part->keyType))
            return "slot " + part->gameObject().name + " takes " + std::string(eng::EnumName(part->keyType)) +
                   ", which no item in the room is";
    }
    return {};
}

Room::ItemCounts Room::ItemsLyingInFurniture() const {
    ItemCounts found;
    for (const auto& furniture : furnitureItems) {
        if (!furniture) continue;
        for (EPickable kind : furniture->items())
            found.Add(kind);
        // A shelf's itemType counts only while its own list is empty, so an item already in the
        // list isn't counted twice.
        if (const auto* shelf = dynamic_cast<const BookCase*>(furniture.get());
            shelf && shelf->itemType != EPickable::Null && shelf->items().empty())
            found.Add(shelf->itemType);
        if (const auto* lying = dynamic_cast<const VisibleItem*>(furniture.get()); lying && lying->avatar)
            found.Add(lying->avatar->itemType);
    }
    return found;
}

// Items that HideItems dropped for want of space count as absent here, so a lost key opens the
// exit instead of blocking it.
void Room::OpenIfPuzzleUnsolvable() {
    const std::string problem = UnsolvableLockPart(ItemsLyingInFurniture());
    if (problem.empty()) return;
    // A puzzle that cannot be solved must not end the run behind a shut door.
    eng::Log::Warn("room " + gameObject().name + ": " + problem + "; the exit opens without it");
    UnlockDoor();
}

// Checks the setup without placing anything. A lever needs only an exit door, while a slot must
// also be in lockParts, since CheckUnlockSystem waits only for the parts listed there.
std::string Room::MissingContent() const {
    std::vector<LockPart*> parts;
    gameObject().GetComponentsInChildren(parts);
    for (const LockPart* part : parts) {
        const bool lever = dynamic_cast<const Switcher*>(part) != nullptr;
        if (lever && !exitDoor) return "lever " + part->gameObject().name + " has no door to open: exitDoor is not set";
        const bool listed = std::any_of(lockParts.begin(), lockParts.end(),
                                        [part](const eng::Ref<LockPart>& p) { return p.get() == part; });
        if (!lever && !listed) return "slot " + part->gameObject().name + " is not in lockParts";
    }
    if (lockParts.empty()) return {};
    if (!exitDoor) return "lockParts but no exit door to open: exitDoor is not set";
    // The hidden items that fit into the furniture, in the order they are hidden.
    int32_t room = 0;
    for (const auto& furniture : furnitureItems) {
        // A negative capacity counts as zero, so it cannot eat into the space of other pieces.
        // With capacities 1 and 2 and five hidden items, the first three are counted as available.
        if (furniture) room += std::max<int32_t>(0, furniture->maxItemContain);
    }
    ItemCounts available = ItemsLyingInFurniture();
    for (size_t i = 0; i < hiddenItems.size() && int32_t(i) < room; ++i)
        available.Add(hiddenItems[i]);
    return UnsolvableLockPart(available);
}

// Opens the exit without asking the lock parts.
void Room::ElevatorReady() {
    UnlockDoor();
}
