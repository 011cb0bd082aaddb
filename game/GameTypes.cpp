/*
 * Fills the engine's lookup tables with the game's types, so that loaded data can ask for them by
 * string. One call does it all: engine types first, then the game's groups from world to ui, some
 * through helper calls that register a whole family. Three kinds of entry are made: components
 * through RegisterComponent, data assets through the asset library, and callable operations
 * through the shared method registry. It has to run before a scene or prefab that names these
 * types is loaded.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneEvent.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/FurnitureTypes.h"
#include "game/furniture/HideCabinet.h"
#include "game/furniture/LockPart.h"
#include "game/furniture/PickableItem.h"
#include "game/furniture/VisibleConsumable.h"
#include "game/furniture/VisibleItem.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterTypes.h"
#include "game/player/DungeonPlayerController.h"
#include "game/player/FlashLight.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/services/BridgeController.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GoogleAd.h"
#include "game/services/MAXManager.h"
#include "game/services/MAX_BannerAds.h"
#include "game/services/MAX_InterAds.h"
#include "game/services/MAX_RewardAds.h"
#include "game/ui/AdCard.h"
#include "game/ui/BuyBoosterUI.h"
#include "game/ui/ChangeSceneEffect.h"
#include "game/ui/ChoiceSetting.h"
#include "game/ui/CoinUI.h"
#include "game/ui/ConsentUI.h"
#include "game/ui/EndGameUI.h"
#include "game/ui/FakeLoad.h"
#include "game/ui/FlashLightUI.h"
#include "game/ui/FlyCoin.h"
#include "game/ui/FreeCoinUI.h"
#include "game/ui/HealthUI.h"
#include "game/ui/HitScreen.h"
#include "game/ui/JoystickLayout.h"
#include "game/ui/JumpScare.h"
#include "game/ui/LockpickUI.h"
#include "game/ui/LungUI.h"
#include "game/ui/NotifiItemManager.h"
#include "game/ui/OnOffSetting.h"
#include "game/ui/PauseOnInterrupt.h"
#include "game/ui/PepsiUI.h"
#include "game/ui/PlayBtn.h"
#include "game/ui/PlayText.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/ThreatCaptions.h"
#include "game/ui/UiAnimationTypes.h"
#include "game/ui/VitaminUI.h"
#include "game/world/BackwardDoor.h"
#include "game/world/Door.h"
#include "game/world/ElevatorControlPanel.h"
#include "game/world/EventTrigger.h"
#include "game/world/GameData.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"
#include "game/world/LightBulb.h"
#include "game/world/LightTrigger.h"
#include "game/world/Room.h"
#include "game/world/RoomMonsterTrigger.h"
#include "game/world/SortingOrderByY.h"
#include "game/world/SoundTrigger.h"
#include "game/world/Switcher_Light.h"
#include "game/world/TrapDoor.h"
#include "game/world/Weather.h"

void RegisterGameTypes() {
    eng::RegisterEngineTypes();
    using eng::RegisterComponent;
    // A reference to the one shared registry, so entries outlive this function. An entry joins a
    // class, a string and a member function pointer. The string alone is not unique: "_click" is
    // registered below for four classes and "_Close" for two.
    eng::MethodRegistry& methods = eng::MethodRegistry::Get();

    // world
    RegisterComponent<GameManager>("GameManager");
    // The string is the name data uses and the template argument is the C++ class; the compiler
    // does not tie them together. Renaming the class can leave the string alone, while changing
    // the string cuts off content that still uses the old name.
    RegisterComponent<GamePlay>("GamePlay");
    RegisterComponent<Room>("Room");
    RegisterComponent<RoomMonsterTrigger>("RoomMonsterTrigger");
    RegisterComponent<Door>("Door");
    RegisterComponent<BackwardDoor>("BackwardDoor");
    RegisterComponent<TrapDoor>("TrapDoor");
    RegisterComponent<ElevatorControlPanel>("ElevatorControlPanel");
    methods.Register<ElevatorControlPanel>("_Ready", &ElevatorControlPanel::_Ready);
    RegisterComponent<LightBulb>("LightBulb");
    RegisterComponent<Weather>("Weather");
    RegisterComponent<LightTrigger>("LightTrigger");
    RegisterComponent<Switcher_Light>("Switcher_Light");
    RegisterComponent<SoundTrigger>("SoundTrigger");
    RegisterComponent<EventTrigger>("EventTrigger");
    RegisterComponent<SortingOrderByY>("SortingOrderByY");
    // These two are data assets rather than components, so they go to the asset library's table.
    // GameData holds the shared tuning values and clips, and ThreatSoundTable is what
    // ThreatHearing::Listen matches playing sources against.
    eng::AssetLibrary::RegisterDataType<GameData>("GameData");
    eng::AssetLibrary::RegisterDataType<ThreatSoundTable>("ThreatSoundTable");
    // The member pointers are taken in a free function, so an operation listed here must be
    // accessible from outside its class. Removing or renaming one in C++ stops the build, but a
    // changed string is noticed only when data asks for it.
    methods.Register<GamePlay>("LetsGo", &GamePlay::LetsGo);
    methods.Register<GamePlay>("SpawnFromStart", &GamePlay::SpawnFromStart);
    methods.Register<GamePlay>("_OpenSetting", &GamePlay::_OpenSetting);
    methods.Register<GamePlay>("_Interact", &GamePlay::_Interact);
    methods.Register<Room>("UnlockDoor", &Room::UnlockDoor);
    methods.Register<Room>("CheckUnlockSystem", &Room::CheckUnlockSystem);
    methods.Register<BackwardDoor>("Lock", &BackwardDoor::Lock);

    // player
    RegisterComponent<Player>("Player");
    RegisterComponent<StateMachine>("StateMachine");
    RegisterComponent<FlashLight>("FlashLight");
    RegisterComponent<InputManager>("InputManager");
    RegisterComponent<VJoystick>("VJoystick");
    RegisterComponent<DungeonPlayerController>("DungeonPlayerController");

    // audio
    RegisterComponent<SoundManager>("SoundManager");
    // PlayMusic rather than PlayBGMusics is offered because it takes no arguments: it plays the
    // bgClips list already stored on the component.
    methods.Register<SoundManager>("PlayMusic", &SoundManager::PlayMusic);

    // furniture
    RegisterComponent<Furniture>("Furniture");
    // Furniture is registered partly by direct lines and partly by three helpers: this one,
    // RegisterSearchFurniture and RegisterRoomProps. Look inside them before adding a line here,
    // since a type that seems absent from this list may be registered there.
    RegisterPuzzles();
    RegisterComponent<HideCabinet>("HideCabinet");
    RegisterSearchFurniture();
    RegisterRoomProps();
    RegisterComponent<PickableItem>("PickableItem");
    RegisterComponent<VisibleItem>("VisibleItem");
    RegisterComponent<VisibleFlashlight>("VisibleFlashlight");
    RegisterComponent<VisibleVitaminBottle>("VisibleVitaminBottle");
    RegisterComponent<VisibleCoin>("VisibleCoin");

    // monsters
    RegisterMonsterTypes();

    // ui
    RegisterComponent<VELD::BridgeController>("BridgeController");
    // The VELD namespace is left out of the string, so data says just "MAXManager". Two classes
    // with the same short name in different namespaces would need different strings.
    RegisterComponent<VELD::MAXManager>("MAXManager");
    RegisterComponent<VELD::MAX_InterAds>("MAX_InterAds");
    RegisterComponent<VELD::MAX_RewardAds>("MAX_RewardAds");
    RegisterComponent<VELD::MAX_BannerAds>("MAX_BannerAds");
    RegisterComponent<VELD::FirebaseManager>("FirebaseManager");
    RegisterComponent<GoogleAd>("GoogleAd");

    // Another family helper: the types it registers do not appear in the lines below.
    RegisterUiAnimationTypes();
    RegisterComponent<FakeLoad>("FakeLoad");
    RegisterComponent<PlayBtn>("PlayBtn");
    RegisterComponent<NotifiItemManager>("NotifiItemManager");
    RegisterComponent<HitScreen>("HitScreen");
    RegisterComponent<JumpScare>("JumpScare");
    RegisterComponent<ThreatCaptions>("ThreatCaptions");
    RegisterComponent<PepsiUI>("PepsiUI");
    RegisterComponent<PlayText>("PlayText");
    methods.Register<PlayText>("_Play", &PlayText::_Play);
    methods.Register<PlayText>("_Disable", &PlayText::_Disable);
    RegisterComponent<SettingsUI>("SettingsUI");
    methods.Register<SettingsUI>("Open", &SettingsUI::Open);
    methods.Register<SettingsUI>("_Close", &SettingsUI::_Close);
    methods.Register<SettingsUI>("_goHome", &SettingsUI::_goHome);
    RegisterComponent<HealthUI>("HealthUI");
    RegisterComponent<CoinUI>("CoinUI");
    RegisterComponent<VitaminUI>("VitaminUI");
    RegisterComponent<LockpickUI>("LockpickUI");
    RegisterComponent<FlashLightUI>("FlashLightUI");
    // Registered for ItemButtonUI itself, which has an operation in this list but no component
    // line beside it.
    methods.Register<ItemButtonUI>("_click", &ItemButtonUI::_click);
    RegisterComponent<FlyCoin>("FlyCoin");
    RegisterComponent<LungUI>("LungUI");
    // The PepsiUI operations stand apart from its component line further up, so a change to that
    // class may need an edit in both places.
    methods.Register<PepsiUI>("_Revive", &PepsiUI::_Revive);
    methods.Register<PepsiUI>("_Replay", &PepsiUI::_Replay);
    methods.Register<PepsiUI>("_Tap", &PepsiUI::_Tap);
    RegisterComponent<OnOffSetting>("OnOffSetting");
    methods.Register<OnOffSetting>("_click", &OnOffSetting::_click);
    RegisterComponent<ChoiceSetting>("ChoiceSetting");
    methods.Register<ChoiceSetting>("_click", &ChoiceSetting::_click);
    RegisterComponent<JoystickLayout>("JoystickLayout");
    RegisterComponent<ChangeSceneEffect>("ChangeSceneEffect");
    RegisterComponent<EndGameUI>("EndGameUI");
    methods.Register<EndGameUI>("_GoHome", &EndGameUI::_GoHome);
    RegisterComponent<BuyBoosterUI>("BuyBoosterUI");
    methods.Register<BuyBoosterUI>("_buy", &BuyBoosterUI::_buy);
    RegisterComponent<FreeCoinUI>("FreeCoinUI");
    methods.Register<FreeCoinUI>("_click", &FreeCoinUI::_click);
    RegisterComponent<AdCard>("AdCard");
    methods.Register<AdCard>("_Close", &AdCard::_Close);
    RegisterComponent<ConsentUI>("ConsentUI");
    methods.Register<ConsentUI>("_Accept", &ConsentUI::_Accept);
    methods.Register<ConsentUI>("_Decline", &ConsentUI::_Decline);
    RegisterComponent<PauseOnInterrupt>("PauseOnInterrupt");
}
