/*
 * Runs a play-through: it builds the chain of rooms and the trap rooms, moves the current room
 * along them, and makes monsters, items and flying coins from templates. SpawnFromStart clears the
 * last run and sets up the next, and LetsGo starts it. Later room groups are built when
 * CheckNextRoomSpawned finds no successor, from copies that Update prepares a frame at a time.
 * currentRoomId indexes instantiatedRooms and keeps its value while currentRoom is a trap room.
 */
#include "game/world/GamePlay.h"

#include <algorithm>
#include <string>

#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Random.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/Table.h"
#include "game/furniture/VisibleItem.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/services/AppsflyerManager.h"
#include "game/ui/FlyCoin.h"
#include "game/ui/HitScreen.h"
#include "game/ui/JumpScare.h"
#include "game/ui/NotifiItemManager.h"
#include "game/ui/PepsiUI.h"
#include "game/ui/PlayBtn.h"
#include "game/ui/SettingsUI.h"
#include "game/world/BackwardDoor.h"
#include "game/world/GameManager.h"
#include "game/world/Room.h"
#include "game/world/Weather.h"

namespace {
const GameData kDefaultGameData{};
// Numbers the run's layout streams apart from any other system's.
constexpr uint64_t kLayoutStream = 0x6c61796f75740000ull;
}  // namespace

const GameData& GamePlay::data() const {
    return gameData ? *gameData.get() : kDefaultGameData;
}

void GamePlay::Awake() {
    eng::Runtime& runtime = eng::Runtime::Current();
    // The manager lives in the start-up scene, so without one that scene is loaded and the rest of
    // the setup is left undone.
    if (!GameManager::instance()) {
        runtime.LoadScene(0);
        return;
    }
    if (eng::Camera* camera = eng::Camera::main())
        camera->orthographicSize = GameManager::instance()->camRatio() * 5.4f;
    totalRooms_ = 0;
    for (const RoomGroup& group : roomGroups)
        totalRooms_ += int32_t(group.rooms.size());
    SpawnFromStart();
    if (pepsiUI) pepsiUI->Listen();
    if (hitScreen) hitScreen->Listen();
}

void GamePlay::Update() {
    // A run's first frame is the one the player waits for: building starts after it.
    if (!builtFirstFrame_) {
        builtFirstFrame_ = true;
        return;
    }
    // One call per frame spreads the cost of the copies over many frames.
    copies_.BuildOne();
}

void GamePlay::MonsterAppeared(EMonster kind) {
    if (kind == EMonster::None) return;
    // Each kind is kept once, in the order of first appearance.
    if (std::find(monstersMet.begin(), monstersMet.end(), kind) == monstersMet.end()) monstersMet.push_back(kind);
}

void GamePlay::SpawnFromStart() {
    runUnderWay_ = false;
    // A new run, however it is started, has its whole allowance of revives.
    if (pepsiUI) pepsiUI->reviveCount = 0;
    PayOutFlyingCoins();
    boosterUIOpened = false;
    monstersMet.clear();
    won_ = false;
    noInterAdPlease = false;
    if (SoundManager* sound = SoundManager::instance()) sound->ClearLoopSfxs();

    eng::SetActive(topUI, false);
    if (notifiItemManager) notifiItemManager->Close();
    if (playBtn) playBtn->Restart();

    // The player is moved out before the rooms go: if it were still a child of a room, it would be
    // destroyed with it.
    if (player) player->gameObject().SetParent(&gameObject());
    StopFlights();

    eng::Runtime& runtime = eng::Runtime::Current();
    for (const auto& room : instantiatedRooms) {
        if (room) runtime.Destroy(&room->gameObject());
    }
    instantiatedRooms.clear();
    instantiatedRooms.reserve(size_t(totalRooms_));
    // The run's ordinal is added to the stream number, so each restart gets a seed of its own,
    // while the same configured seed gives the same series of layouts. The constant's low 16 bits
    // are zero, which leaves room for 65536 runs before the sum touches the upper bits.
    layoutSeed_ = eng::Random::StreamSeed(runtime.config().seed, kLayoutStream + runsSetUp_++);
    layout_.Seed(layoutSeed_);
    createTrapRooms();

    currentRoomId = 0;
    createGroup(0);
    currentRoom = instantiatedRooms.empty() ? nullptr : instantiatedRooms[0].get();
    // Asked for after the first group has taken its copies, so the request is for what later
    // groups and the next run will need.
    WantRoomsAhead();
    builtFirstFrame_ = false;

    if (currentRoom) {
        if (player) player->WakeUp(currentRoom.get());
        currentRoom->PlayerEnter();
        // Placed last, so startPos holds whatever the two calls before it did to the position.
        if (player) player->SetPos(startPos);
    }
    if (weather) weather->Restart();

    coinCollected = 0;
    // The text's parent is the panel that OpenCollectCoinUI shows again.
    if (collectedCoinText && collectedCoinText->gameObject().parent())
        collectedCoinText->gameObject().parent()->SetActive(false);

    OnGameReady.Invoke();
}

void GamePlay::LetsGo() {
    if (playBtn && playBtn->gameObject().parent()) playBtn->gameObject().parent()->SetActive(false);
    if (player) player->Ready();
    if (currentRoom) currentRoom->ReadyFirt();
    runUnderWay_ = true;
    ++runsStarted_;
    eng::SetActive(topUI, true);
}

void GamePlay::Victory() {
    runUnderWay_ = false;
    won_ = true;
    VELD::AppsflyerManager::SendLevelAchieved(currentRoomId);
    if (player && player->stateMachine) player->stateMachine->Ded();
    eng::SetActive(topUI, false);
    eng::SetActive(endGameUI, true);
}

// Builds all trap rooms of all groups up front, disabled, in one flat list that GetRndTrapRoom
// later slices by group size.
void GamePlay::createTrapRooms() {
    eng::Runtime& runtime = eng::Runtime::Current();
    for (const auto& room : instantiatedTrapRooms) {
        if (room) runtime.Destroy(&room->gameObject());
    }
    instantiatedTrapRooms.clear();
    int32_t j = 0;
    for (const RoomGroup& group : trapRoomGroups) {
        for (const auto& roomTemplate : group.rooms) {
            if (!roomTemplate) continue;
            Room* room = AdoptRoom(*roomTemplate.object());
            // The ids run on across the groups and start at 0 like those of the main rooms, so an
            // id alone does not tell the two kinds apart; RoomLayoutSeed has to.
            room->SetData(j++, 30);
            room->Disable();
            instantiatedTrapRooms.emplace_back(room);
        }
    }
}

// Appends one whole group to the chain in random order. The id passed in must be the first of its
// group: with groups of 5 and 8 rooms, 0 picks the first and 5 the second, because the search
// stops at the first group whose start is not below the id. Past the last group nothing is added.
void GamePlay::createGroup(int32_t roomId) {
    int32_t sizeBefore = 0;
    const RoomGroup* chosen = nullptr;
    for (const RoomGroup& group : roomGroups) {
        if (sizeBefore >= roomId) {
            chosen = &group;
            break;
        }
        sizeBefore += int32_t(group.rooms.size());
    }
    if (!chosen) return;

    std::vector<const eng::Template<Room>*>& remaining = groupLeft_;
    remaining.clear();
    for (const auto& t : chosen->rooms)
        remaining.push_back(&t);
    int32_t id = roomId;
    while (!remaining.empty()) {
        // The upper bound is exclusive, as the result is used as an index. Erasing the pick makes
        // this a draw without repeats, so each template of the group is used once.
        const int pick = layout_.Range(0, int(remaining.size()));
        const eng::Template<Room>& roomTemplate = *remaining[size_t(pick)];
        remaining.erase(remaining.begin() + pick);
        // An empty slot uses up a draw but no id, so the ids of the built rooms stay consecutive.
        if (!roomTemplate) continue;
        Room* room = AdoptRoom(*roomTemplate.object());
        room->Disable();
        room->SetData(id, 0);
        instantiatedRooms.emplace_back(room);
        if (id != roomId) room->Disable();
        ++id;
    }
}

// The same as instantiating the template under this object, from a copy made ahead.
Room* GamePlay::AdoptRoom(const eng::GameObject& roomTemplate) {
    return gameObject().AdoptChild(copies_.Take(roomTemplate)).GetComponent<Room>();
}

// Adds up how many copies of each template play may call for and passes the totals to copies_. The
// list keeps the order in which templates are first mentioned, so the order of the calls below is
// the order of the requests: later groups, room contents, trap rooms, first group.
void GamePlay::WantRoomsAhead() {
    std::vector<std::pair<const eng::GameObject*, size_t>> wanted;
    const auto count = [&](const eng::GameObject* source, int32_t copies = 1) {
        if (!source || copies <= 0) return;
        // A template met again raises its first entry instead of adding one: tables with 3 and 2
        // spiders make one request for 5 copies.
        auto it = std::find_if(wanted.begin(), wanted.end(), [&](const auto& entry) { return entry.first == source; });
        if (it == wanted.end()) it = wanted.insert(wanted.end(), {source, 0});
        it->second += size_t(copies);
    };
    const auto rooms = [&](const RoomGroup& group) {
        for (const auto& roomTemplate : group.rooms)
            count(roomTemplate.object());
    };
    // At most one monster per room that names a kind (made on the room's
    // first frame or when its trigger is entered), the spiders its tables
    // hold, the items it hides, and for a carried one its visible kind,
    // made when it is thrown down.
    std::vector<Table*> tables;
    const auto contents = [&](const std::vector<RoomGroup>& groups) {
        for (const RoomGroup& group : groups) {
            for (const auto& roomTemplate : group.rooms) {
                const Room* room = roomTemplate.component();
                if (!room) continue;
                count(GetMonsterPrefab(room->roomMonsterType));
                tables.clear();
                roomTemplate.object()->GetComponentsInChildren(tables, true);
                for (const Table* table : tables)
                    count(GetMonsterPrefab(EMonster::Spider), table->spidersInside);
                for (const EPickable item : room->hiddenItems) {
                    count(PickableItemPrefab(item));
                    count(VisibleItemPrefab(item));
                }
            }
        }
    };
    // Starts at 1 because the first group already stands in the scene; its copies serve the next
    // run and are asked for last.
    for (size_t g = 1; g < roomGroups.size(); ++g)
        rooms(roomGroups[g]);
    contents(roomGroups);
    contents(trapRoomGroups);
    for (const RoomGroup& group : trapRoomGroups)
        rooms(group);
    if (!roomGroups.empty()) rooms(roomGroups[0]);
    size_t largestGroup = 0;
    for (const auto& [source, copies] : wanted)
        copies_.Want(*source, copies);
    for (const RoomGroup& group : roomGroups)
        largestGroup = std::max(largestGroup, group.rooms.size());
    // Sized for the largest group now, so that createGroup need not grow the list in the middle of
    // play.
    groupLeft_.reserve(largestGroup);
}

// Tells whether a room follows, and builds the next group if the chain ends here. With groups of 5
// and 8, asking from room 4 finds 5 rooms built and creates the group that starts at id 5. The
// last room answers false before anything is built or scanned.
bool GamePlay::CheckNextRoomSpawned(int32_t roomId) {
    if (roomId + 1 >= totalRooms_) return false;
    if (size_t(roomId + 1) >= instantiatedRooms.size()) createGroup(int32_t(instantiatedRooms.size()));
    // Scanned even when nothing was built, since the grid follows the current room.
    RefreshNavGrid();
    return size_t(roomId + 1) < instantiatedRooms.size();
}

void GamePlay::SetRoomActive(size_t index, bool active) {
    // Indices out of range are ignored, so callers may ask for neighbours that do not exist.
    if (index >= instantiatedRooms.size() || !instantiatedRooms[index]) return;
    if (active) {
        instantiatedRooms[index]->Enable();
    } else {
        instantiatedRooms[index]->Disable();
    }
}

// Moves one room on and keeps the rooms on either side of the current one active: going from 3 to
// 4 disables 2 and enables 5.
void GamePlay::GoToNextRoom() {
    if (size_t(currentRoomId + 1) >= instantiatedRooms.size()) return;  // nothing built there
    if (currentRoom) currentRoom->PlayerExit();
    currentRoomId += 1;
    currentRoom = instantiatedRooms[size_t(currentRoomId)].get();
    if (currentRoom) currentRoom->PlayerEnter();
    if (currentRoomId >= 2) SetRoomActive(size_t(currentRoomId - 2), false);
    SetRoomActive(size_t(currentRoomId + 1), true);
}

void GamePlay::GoToPrevRoom(bool fromTrapRoom) {
    if (currentRoom) currentRoom->PlayerExit();
    if (fromTrapRoom) {
        // currentRoomId was not changed on the way into the trap room, so only the pointer is
        // restored, from the room the player remembers.
        currentRoom = player ? player->inPathRoom.get() : nullptr;
    } else {
        if (currentRoomId < 1) return;
        currentRoomId -= 1;
        currentRoom = instantiatedRooms[size_t(currentRoomId)].get();
        // The mirror of GoToNextRoom: going back from 4 to 3 disables 5 and enables 2. The
        // comparison skips the first step when no room 5 is built.
        if (currentRoomId < int32_t(instantiatedRooms.size()) - 2) SetRoomActive(size_t(currentRoomId + 2), false);
        if (currentRoomId - 1 >= 0) SetRoomActive(size_t(currentRoomId - 1), true);
    }
    if (currentRoom) currentRoom->PlayerBack();
}

// Leaves currentRoomId on the main room, so the way back and the active neighbours stay valid.
void GamePlay::GoToTrapRoom(Room* trapRoom) {
    if (currentRoom) currentRoom->PlayerExit();
    currentRoom = trapRoom;
    if (currentRoom) currentRoom->PlayerEnter();
}

// Finds a neighbour by roomId, or null at either end of the chain and where the next group is not
// built yet.
Room* GamePlay::GetSpawnedRoom(const Room& room, bool getNext) const {
    if (getNext) {
        if (room.roomId >= totalRooms_ - 1) return nullptr;
        const size_t next = size_t(room.roomId + 1);
        return next < instantiatedRooms.size() ? instantiatedRooms[next].get() : nullptr;
    }
    if (room.roomId < 1) return nullptr;
    const size_t prev = size_t(room.roomId - 1);
    return prev < instantiatedRooms.size() ? instantiatedRooms[prev].get() : nullptr;
}

Room* GamePlay::GetRoom(float x) const {
    // Treats rooms as strips 24 units wide, the first starting at x = -10.551. For x = 40 this is
    // 50.551 / 24 = 2.1, so room 2. Positions left of the first strip count as room 0; those past
    // the last built room give null.
    long long index = static_cast<long long>((double(x) + 10.551) / 24.0);
    if (index < 0) index = 0;
    if (size_t(index) >= instantiatedRooms.size()) return nullptr;
    return instantiatedRooms[size_t(index)].get();
}

Room* GamePlay::GetRndTrapRoom(int32_t trapGroupId) const {
    if (trapGroupId < 0 || size_t(trapGroupId) >= trapRoomGroups.size()) return nullptr;
    size_t first = 0;
    // Skips the groups before the wanted one: with sizes 2 and 3, group 1 covers indices 2 to 4.
    for (int32_t g = 0; g < trapGroupId; ++g)
        first += trapRoomGroups[size_t(g)].rooms.size();
    const size_t end = std::min(first + trapRoomGroups[size_t(trapGroupId)].rooms.size(), instantiatedTrapRooms.size());
    std::vector<Room*> free;
    for (size_t i = first; i < end; ++i) {
        Room* room = instantiatedTrapRooms[i].get();
        // A room whose backward door is already connected to a trap door is taken, so two trap
        // doors do not lead to the same room.
        if (room && room->backwardDoor && !room->backwardDoor->connectedTrapDoor()) free.push_back(room);
    }
    if (free.empty()) return nullptr;
    // Drawn from the shared generator, which leaves the layout stream untouched.
    return free[size_t(eng::Random::Current().Range(0, int(free.size())))];
}

uint64_t GamePlay::RoomLayoutSeed(const Room& room) const {
    bool trap = false;
    for (const auto& t : instantiatedTrapRooms)
        trap = trap || t.get() == &room;
    // Main rooms get even numbers and trap rooms odd ones: id 3 becomes 6 or 7, so equal ids never
    // share a stream.
    return eng::Random::StreamSeed(layoutSeed_, uint64_t(room.roomId) * 2 + (trap ? 1 : 0));
}

void GamePlay::RefreshNavGrid() {
    if (!navGrid || !currentRoom) return;
    const eng::Vec3 roomPos = currentRoom->transform().position();
    // The grid is centred 3.8 units below the room's own position.
    navGrid->center = {roomPos.x, roomPos.y - 3.8f};
    navGrid->Scan();
}

const eng::GameObject* GamePlay::GetMonsterPrefab(EMonster monsterType) const {
    if (monsterType == EMonster::None) return nullptr;
    for (const MonsterTemplate& entry : monsterTemplates) {
        if (entry.monster == monsterType) return entry.prefab.object();
    }
    return nullptr;
}

eng::GameObject& GamePlay::MakeFromTemplate(const eng::GameObject& source) {
    eng::Runtime& runtime = eng::Runtime::Current();
    eng::Scene* scene = runtime.activeScene();
    // A prepared copy needs a scene to be adopted into; with no active scene the template is
    // instantiated directly.
    return scene ? eng::GameObject::AdoptRoot(*scene, copies_.Take(source)) : runtime.Instantiate(source);
}

eng::GameObject& GamePlay::MakeFromTemplate(const eng::GameObject& source, eng::GameObject& parent) {
    return parent.AdoptChild(copies_.Take(source));
}

bool GamePlay::MonsterStartsOnFirstFrame(EMonster monsterType) const {
    for (const MonsterTemplate& entry : monsterTemplates) {
        if (entry.monster == monsterType) return entry.onFirstFrame;
    }
    return false;
}

// A room template whose monster kind has no line in the table would wait for
// a monster that never comes.
std::string GamePlay::MissingContent() const {
    std::vector<const RoomGroup*> groups;
    for (const auto& group : roomGroups)
        groups.push_back(&group);
    for (const auto& group : trapRoomGroups)
        groups.push_back(&group);
    for (const RoomGroup* group : groups) {
        for (const auto& room : group->rooms) {
            const Room* template_ = room.component();
            if (!template_ || template_->roomMonsterType == EMonster::None) continue;
            const eng::GameObject* prefab = GetMonsterPrefab(template_->roomMonsterType);
            if (!prefab)
                return "monsterTemplates: no template for " + std::string(eng::EnumName(template_->roomMonsterType)) +
                       ", which room " + room.path() + " asks for";
            const Monster* kind = prefab->GetComponent<Monster>();
            // A prefab without a Monster component has no rules of its own to check and passes
            // here.
            const std::string problem = kind ? kind->RoomProblem(*template_, data()) : std::string();
            if (!problem.empty()) return "room " + room.path() + ": " + problem;
        }
    }
    return MissingSpiderTemplate(groups);
}

// A table that holds spiders needs the template they are made from.
std::string GamePlay::MissingSpiderTemplate(const std::vector<const RoomGroup*>& groups) const {
    // Once a Spider template exists no table can lack one, so the search through the rooms is
    // skipped.
    if (GetMonsterPrefab(EMonster::Spider)) return {};
    std::vector<Table*> tables;
    for (const RoomGroup* group : groups) {
        for (const auto& room : group->rooms) {
            const eng::GameObject* object = room.object();
            if (!object) continue;
            tables.clear();
            object->GetComponentsInChildren(tables, true);
            for (const Table* table : tables) {
                if (table->spidersInside > 0)
                    return "monsterTemplates: no template for Spider, which table \"" + table->gameObject().name +
                           "\" of room " + room.path() + " lets out";
            }
        }
    }
    return {};
}

const eng::GameObject* GamePlay::PickableItemPrefab(EPickable itemType) const {
    for (const auto& t : pickableItemPrefabs) {
        if (t && t.component()->itemType == itemType) return t.object();
    }
    return nullptr;
}

PickableItem* GamePlay::GetPickableItem(EPickable itemType) {
    const eng::GameObject* prefab = PickableItemPrefab(itemType);
    return prefab ? MakeFromTemplate(*prefab).GetComponent<PickableItem>() : nullptr;
}

const eng::GameObject* GamePlay::VisibleItemPrefab(EPickable itemType) const {
    for (const auto& t : visibleItemPrefabs) {
        const PickableItem* avatar = t ? t.component()->avatar.get() : nullptr;
        // A visible item is matched by the type of the pickable item it refers to as its avatar.
        if (avatar && avatar->itemType == itemType) return t.object();
    }
    return nullptr;
}

VisibleItem* GamePlay::GetVisibleItem(EPickable itemType) {
    const eng::GameObject* prefab = VisibleItemPrefab(itemType);
    return prefab ? MakeFromTemplate(*prefab).GetComponent<VisibleItem>() : nullptr;
}

void GamePlay::TrackFlight(eng::SequenceHandle flight, eng::Transform& moved) {
    eng::Scheduler& scheduler = eng::Runtime::Current().scheduler();
    // Finished flights are dropped on each call, which keeps the list from growing over a long
    // run. An empty handle does only this clean-up.
    std::erase_if(flights_, [&](const Flight& f) { return !scheduler.IsRunning(f.handle); });
    if (flight) flights_.push_back({flight, &moved});
}

void GamePlay::StopFlights() {
    eng::Runtime& runtime = eng::Runtime::Current();
    const eng::GameObject* character = player ? &player->gameObject() : nullptr;
    for (const Flight& flight : flights_) {
        // A flight that has ended leaves its object alone; only objects caught in the middle are
        // stopped and removed.
        if (!runtime.scheduler().IsRunning(flight.handle)) continue;
        runtime.scheduler().Stop(flight.handle);
        if (!flight.moved) continue;
        bool partOfCharacter = false;
        // Climbs the parents to see whether the moved object is the player or a part of it. Such
        // an object is only stopped, because destroying it would damage the character that the
        // next run uses again.
        for (const eng::GameObject* o = &flight.moved->gameObject(); o && !partOfCharacter; o = o->parent())
            partOfCharacter = o == character;
        if (!partOfCharacter) runtime.Destroy(&flight.moved->gameObject());
    }
    flights_.clear();
}

// Adds to two totals: the run's counter, which SpawnFromStart clears, and the saved profile, which
// keeps its coins across runs.
void GamePlay::CollectCoin(int32_t amount) {
    coinCollected += amount;
    if (collectedCoinText) collectedCoinText->SetText(std::to_string(coinCollected));
    if (GameManager* manager = GameManager::instance()) manager->userData().AddCoin(amount, true);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(data().getCoin, 0, 0.8f, false);
}

void GamePlay::OpenBoosterUI() {
    // The panel opens once per run; SpawnFromStart clears the flag.
    if (boosterUIOpened) return;
    boosterUIOpened = true;
    eng::SetActive(boosterUI, true);
}

void GamePlay::OpenCollectCoinUI() {
    if (!collectedCoinText) return;
    collectedCoinText->SetText(std::to_string(coinCollected));
    if (eng::GameObject* panel = collectedCoinText->gameObject().parent()) panel->SetActive(true);
}

void GamePlay::_OpenSetting() {
    if (settingsUI) settingsUI->Open(currentRoomId == 0);
}

void GamePlay::_Interact() {
    if (player) player->Interact();
}

FlyCoin* GamePlay::GetFlyCoin() {
    for (const auto& coin : flyCoins_) {
        // A coin counts as taken only while it flies, so a second call before the first coin
        // starts returns the same one. The pool grows only when all its coins are in the air.
        if (coin && !coin->isFlying()) return coin.get();
    }
    if (!flyCoinTemplate) return nullptr;
    eng::GameObject* parent = flyCoinTemplate->gameObject().parent();
    FlyCoin* coin = eng::Runtime::Current().Instantiate(flyCoinTemplate->gameObject(), parent).GetComponent<FlyCoin>();
    if (coin) flyCoins_.emplace_back(coin);
    return coin;
}

eng::Vec2 GamePlay::FlyLayerPoint(eng::Vec2 screenPx) const {
    eng::Vec2 local;
    if (!flyCoinLayer || !flyCoinLayer->ScreenPointToLocal(screenPx, &local)) return {0, 0};
    // Gives the offset from the layer's centre: a local point (300, 200) with the centre at (100,
    // 50) becomes (200, 150). A failed conversion returns the centre itself.
    return local - flyCoinLayer->rect().center();
}

// Coins granted but still in the air belong to the player all the same.
void GamePlay::PayOutFlyingCoins() {
    for (const auto& coin : flyCoins_) {
        if (coin && coin->isFlying()) coin->PayOut();
    }
}
