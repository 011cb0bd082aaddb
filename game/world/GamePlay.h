#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Random.h"
#include "game/core/Enums.h"
#include "game/monsters/MonsterTemplate.h"
#include "game/world/CopyStock.h"
#include "game/world/GameData.h"
#include "game/world/RoomGroup.h"
#include "game/world/Tuning.h"

class Room;
class Player;
class Monster;
class PickableItem;
class VisibleItem;
class Weather;
class PlayBtn;
class SettingsUI;
class NotifiItemManager;
class HitScreen;
class PepsiUI;
class JumpScare;
class FlyCoin;
namespace eng {
class RectTransform;
}
namespace eng {
class NavGrid;
}

// The controller of the play scene: builds the chain of rooms of a run and
// the pool of trap rooms, keeps the rooms beside the player active, moves the
// current room as doors are passed, and is the scene's directory.
class GamePlay : public eng::Singleton<GamePlay>, public Tuning::Holder {
public:
    std::vector<RoomGroup> roomGroups;
    std::vector<RoomGroup> trapRoomGroups;
    eng::DataAsset<GameData> gameData;
    eng::Ref<eng::TextRenderer> collectedCoinText;
    eng::Vec2 startPos;
    eng::Ref<eng::NavGrid> navGrid;
    // Which template serves which kind of room monster, and which kinds come on
    // their room's first frame.
    std::vector<MonsterTemplate> monsterTemplates;
    std::vector<eng::Template<PickableItem>> pickableItemPrefabs;
    std::vector<eng::Template<VisibleItem>> visibleItemPrefabs;
    eng::Ref<HitScreen> hitScreen;
    eng::Ref<PepsiUI> pepsiUI;
    eng::Ref<Weather> weather;
    eng::Ref<eng::GameObject> boosterUI, topUI;
    eng::Ref<SettingsUI> settingsUI;
    eng::Ref<PlayBtn> playBtn;
    eng::Ref<eng::GameObject> endGameUI;
    eng::Ref<JumpScare> jackJC;
    eng::SceneEvent OnGameReady;
    float ratioY = 1.8f;
    eng::Ref<NotifiItemManager> notifiItemManager;
    eng::Ref<Player> player;
    eng::Ref<FlyCoin> flyCoinTemplate;
    eng::Ref<eng::RectTransform> flyCoinLayer;

    static constexpr auto fields = std::tuple{
        eng::Field{"roomGroups", &GamePlay::roomGroups},
        eng::Field{"trapRoomGroups", &GamePlay::trapRoomGroups},
        eng::Field{"gameData", &GamePlay::gameData},
        eng::Field{"collectedCoinText", &GamePlay::collectedCoinText},
        eng::Field{"startPos", &GamePlay::startPos},
        eng::Field{"navGrid", &GamePlay::navGrid},
        eng::Field{"monsterTemplates", &GamePlay::monsterTemplates},
        eng::Field{"pickableItemPrefabs", &GamePlay::pickableItemPrefabs},
        eng::Field{"visibleItemPrefabs", &GamePlay::visibleItemPrefabs},
        eng::Field{"hitScreen", &GamePlay::hitScreen},
        eng::Field{"pepsiUI", &GamePlay::pepsiUI},
        eng::Field{"weather", &GamePlay::weather},
        eng::Field{"boosterUI", &GamePlay::boosterUI},
        eng::Field{"topUI", &GamePlay::topUI},
        eng::Field{"settingsUI", &GamePlay::settingsUI},
        eng::Field{"playBtn", &GamePlay::playBtn},
        eng::Field{"endGameUI", &GamePlay::endGameUI},
        eng::Field{"jackJC", &GamePlay::jackJC},
        eng::Field{"OnGameReady", &GamePlay::OnGameReady},
        eng::Field{"ratioY", &GamePlay::ratioY},
        eng::Field{"notifiItemManager", &GamePlay::notifiItemManager},
        eng::Field{"player", &GamePlay::player},
        eng::Field{"flyCoinTemplate", &GamePlay::flyCoinTemplate},
        eng::Field{"flyCoinLayer", &GamePlay::flyCoinLayer},
    };

    // Run-time state.
    std::vector<eng::Ref<Room>> instantiatedRooms;
    std::vector<eng::Ref<Room>> instantiatedTrapRooms;
    eng::Ref<Room> currentRoom;
    int32_t currentRoomId = 0;
    int32_t coinCollected = 0;
    bool boosterUIOpened = false;
    bool noInterAdPlease = false;
    // Every kind that has appeared in this run, in order of first appearance.
    std::vector<EMonster> monstersMet;
    void MonsterAppeared(EMonster kind);

    int32_t totalRooms() const { return totalRooms_; }
    // Between the play button and the end of the run (death screen included).
    bool runUnderWay() const { return runUnderWay_; }
    // The character has walked out of the last door: nothing can touch it now.
    bool won() const { return won_; }
    int32_t runsStarted() const { return runsStarted_; }

    void Awake() override;
    // Builds one room, room monster or item of the run ahead of the character,
    // so reaching a new group of rooms clones nothing.
    void Update() override;

    // Run life cycle.
    void SpawnFromStart();
    void LetsGo();
    void Victory();

    // The chain of rooms.
    bool CheckNextRoomSpawned(int32_t roomId);
    void GoToNextRoom();
    void GoToPrevRoom(bool fromTrapRoom);
    void GoToTrapRoom(Room* trapRoom);
    Room* GetSpawnedRoom(const Room& room, bool getNext) const;
    Room* GetRoom(float x) const;
    Room* GetRndTrapRoom(int32_t trapGroupId) const;
    void RefreshNavGrid();
    // The seed a room's layout (where its hidden items go) is drawn from:
    // fixed by the run's seed and the room, whatever happened before.
    uint64_t RoomLayoutSeed(const Room& room) const;

    // Templates and pools.
    const eng::GameObject* GetMonsterPrefab(EMonster monsterType) const;
    // A copy of a template as a root of the play scene, just as Instantiate
    // makes it; from the copies made ahead when there is one.
    eng::GameObject& MakeFromTemplate(const eng::GameObject& source);
    // The same under `parent`, as Instantiate(source, parent) makes it.
    eng::GameObject& MakeFromTemplate(const eng::GameObject& source, eng::GameObject& parent);
    bool MonsterStartsOnFirstFrame(EMonster monsterType) const;
    std::string MissingContent() const override;
    std::string MissingSpiderTemplate(const std::vector<const RoomGroup*>& groups) const;
    const eng::GameObject* PickableItemPrefab(EPickable itemType) const;
    const eng::GameObject* VisibleItemPrefab(EPickable itemType) const;
    PickableItem* GetPickableItem(EPickable itemType);
    VisibleItem* GetVisibleItem(EPickable itemType);

    // Run state and interface.
    void CollectCoin(int32_t amount);
    void OpenBoosterUI();
    void OpenCollectCoinUI();
    void _OpenSetting();
    void _Interact();
    void IDemandNoInterAds(bool yes) { noInterAdPlease = yes; }

    // The first pooled coin not in flight, or a new one from the template.
    FlyCoin* GetFlyCoin();
    // A window pixel in the coordinates flying coins are placed in.
    eng::Vec2 FlyLayerPoint(eng::Vec2 screenPx) const;

    const GameData& data() const override;

    // Things flying along the motion arcs belong to the run: a new run stops
    // them and clears away what was in the air, the character excepted.
    void TrackFlight(eng::SequenceHandle flight, eng::Transform& moved);
    void StopFlights();

private:
    struct Flight {
        eng::SequenceHandle handle;
        eng::Ref<eng::Transform> moved;
    };
    void createTrapRooms();
    void createGroup(int32_t roomId);
    Room* AdoptRoom(const eng::GameObject& roomTemplate);
    // Every room (with its monster and hidden items) the rest of this run and
    // the start of the next will take.
    void WantRoomsAhead();
    void SetRoomActive(size_t index, bool active);

    void PayOutFlyingCoins();

    int32_t totalRooms_ = 0;
    // The run's layout has a stream of its own, derived from the seed and
    // the number of the run, so weather and scares cannot change the rooms.
    eng::Random layout_{0};
    uint64_t layoutSeed_ = 0;
    uint64_t runsSetUp_ = 0;
    bool runUnderWay_ = false;
    bool won_ = false;
    int32_t runsStarted_ = 0;
    std::vector<eng::Ref<FlyCoin>> flyCoins_;
    std::vector<Flight> flights_;
    CopyStock copies_;                                   // rooms, room monsters and items, made ahead
    std::vector<const eng::Template<Room>*> groupLeft_;  // the templates of a group still to place
    bool builtFirstFrame_ = false;                       // the run's first frame has gone by
};
