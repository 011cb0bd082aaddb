/*
 * Holds the numbers, layer masks and sound clips that the play scene's code reads, and a table
 * that gives each of them a key. It is plain data with one method, which draws from the configured
 * coin range. GamePlay::data() hands out the assigned asset, or a default-constructed object when
 * none is assigned, and then the initialisers below are the values in force. A new member needs
 * both a declaration and an entry in the table.
 */
#pragma once
#include <cstdint>
#include <tuple>

#include <vector>

#include "engine/audio/ClipAsset.h"
#include "engine/core/Math.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Field.h"
#include "engine/scene/LayerMask.h"
#include "game/audio/ThreatSound.h"

// The shared tuning asset of the play scene. The member initialisers are the
// defaults of a fresh asset; the values in use come from content.
struct GameData {
    // x is the lowest and y the highest value, so x must not exceed y. A setting of (2, 5) gives
    // 2, 3, 4 or 5 coins; the default gives 0 each time.
    eng::Vec2Int coinPickValues{0, 0};
    int32_t pickUpVitaminValue = 30;
    int32_t pickUpFlashlightTime = 30;
    int32_t fullBatteryTime = 90;
    float defaultSoundDistance = 24;
    // Holds the lower end in x and the upper end in y, not a point: 18 units centred on 0.
    eng::Vec2 romRangeX{-9, 9};
    // Laid out like romRangeX: from -5.4 up to -2.1, so the more negative end comes first.
    eng::Vec2 romRangeY{-5.4f, -2.1f};
    eng::LayerMask playerLM;
    eng::LayerMask monsterLM;
    eng::LayerMask obstacleLM;

    // Sound clips, by who plays them: interface, rooms and doors, furniture,
    // the character, monsters. A list is played one at random or all at once.
    eng::ClipAsset playBtn;
    eng::ClipAsset textTyping;
    eng::ClipAsset choseDeath;
    // The elevator panel plays it as it switches from busy to ready, half a second before it tells
    // the room.
    eng::ClipAsset elevatorBip;
    eng::ClipAsset doorUp;
    eng::ClipAsset key2door;
    eng::ClipAsset woodDoorOpen;
    eng::ClipAsset terror;
    eng::ClipAsset itemDrop;
    // This list and the others below start out empty, and an empty list has no valid index, so a
    // random draw needs a size check first.
    std::vector<eng::ClipAsset> lightFlickers;
    std::vector<eng::ClipAsset> thunders;
    eng::ClipAsset rain;
    eng::ClipAsset drawerOpen;
    eng::ClipAsset drawerClose;
    eng::ClipAsset whiteNoise;
    eng::ClipAsset loHoaVo;
    eng::ClipAsset itemPopOut;
    eng::ClipAsset itemPlace;
    eng::ClipAsset tossItem;
    eng::ClipAsset cabinetDoorInOut;
    eng::ClipAsset openCabinetJack;
    eng::ClipAsset loSuoiChay;
    eng::ClipAsset metalLever;
    eng::ClipAsset healing;
    // GamePlay::CollectCoin plays it once per call, whatever the amount.
    eng::ClipAsset getCoin;
    eng::ClipAsset pickItem;
    eng::ClipAsset heartbeat;
    eng::ClipAsset playerFlesh;
    eng::ClipAsset flashlightOn;
    eng::ClipAsset flashlightOff;
    std::vector<eng::ClipAsset> playerGetHits;
    std::vector<eng::ClipAsset> playerFootSteps;
    eng::ClipAsset jack;
    eng::ClipAsset spiderWalk;
    eng::ClipAsset spiderJump;
    eng::ClipAsset spiderDrop;
    eng::ClipAsset spiderBite;
    eng::ClipAsset rushMove;
    eng::ClipAsset rushShow;
    eng::ClipAsset rushAttack;
    std::vector<eng::ClipAsset> seekSteps;
    std::vector<eng::ClipAsset> seekScreams;
    eng::ClipAsset seekAppear;
    // Spelled fingure here and in the next two members, but figure in the list after them. The
    // keys in the table repeat both spellings, so a search for one misses the other.
    eng::ClipAsset fingureDetect;
    eng::ClipAsset fingureRoar;
    eng::ClipAsset fingureJump;
    std::vector<eng::ClipAsset> figurePunchs;
    std::vector<eng::ClipAsset> bendyTransform;
    std::vector<eng::ClipAsset> bendyLaughs;
    eng::ClipAsset eyesScan;
    eng::ClipAsset halt;
    eng::ClipAsset haltTele;
    eng::ClipAsset toiletRun;
    eng::ClipAsset toiletWake;
    std::vector<eng::ClipAsset> toiletBites;
    std::vector<eng::ClipAsset> yogiSteps;
    std::vector<eng::ClipAsset> yogiBites;
    eng::ClipAsset yogiJump;
    eng::ClipAsset yogiFall;
    eng::ClipAsset yogiLand;

    // Coins given by one picked coin: both ends of the range included.
    int32_t getCoinPickValue() const;

    // The sounds that warn of danger, with their captions.
    eng::DataAsset<ThreatSoundTable> threatSounds;

    // Each entry pairs a key with a pointer to a member and keeps that member's own type, so
    // single clips and lists can stand side by side. The initialiser of a static member sees only
    // what is declared above it, so a new member has to be placed before this table. A member left
    // out still compiles, but code that walks the table does not see it. Renaming a member leaves
    // its key as it was.
    static constexpr auto fields = std::tuple{
        eng::Field{"coinPickValues", &GameData::coinPickValues},
        eng::Field{"pickUpVitaminValue", &GameData::pickUpVitaminValue},
        eng::Field{"pickUpFlashlightTime", &GameData::pickUpFlashlightTime},
        eng::Field{"fullBatteryTime", &GameData::fullBatteryTime},
        eng::Field{"defaultSoundDistance", &GameData::defaultSoundDistance},
        eng::Field{"romRangeX", &GameData::romRangeX},
        eng::Field{"romRangeY", &GameData::romRangeY},
        eng::Field{"playerLM", &GameData::playerLM},
        eng::Field{"monsterLM", &GameData::monsterLM},
        eng::Field{"obstacleLM", &GameData::obstacleLM},
        eng::Field{"playBtn", &GameData::playBtn},
        eng::Field{"textTyping", &GameData::textTyping},
        eng::Field{"choseDeath", &GameData::choseDeath},
        eng::Field{"elevatorBip", &GameData::elevatorBip},
        eng::Field{"doorUp", &GameData::doorUp},
        eng::Field{"key2door", &GameData::key2door},
        eng::Field{"woodDoorOpen", &GameData::woodDoorOpen},
        eng::Field{"terror", &GameData::terror},
        eng::Field{"itemDrop", &GameData::itemDrop},
        eng::Field{"lightFlickers", &GameData::lightFlickers},
        eng::Field{"thunders", &GameData::thunders},
        eng::Field{"rain", &GameData::rain},
        eng::Field{"drawerOpen", &GameData::drawerOpen},
        eng::Field{"drawerClose", &GameData::drawerClose},
        eng::Field{"whiteNoise", &GameData::whiteNoise},
        eng::Field{"loHoaVo", &GameData::loHoaVo},
        eng::Field{"itemPopOut", &GameData::itemPopOut},
        eng::Field{"itemPlace", &GameData::itemPlace},
        eng::Field{"tossItem", &GameData::tossItem},
        eng::Field{"cabinetDoorInOut", &GameData::cabinetDoorInOut},
        eng::Field{"openCabinetJack", &GameData::openCabinetJack},
        eng::Field{"loSuoiChay", &GameData::loSuoiChay},
        eng::Field{"metalLever", &GameData::metalLever},
        eng::Field{"healing", &GameData::healing},
        eng::Field{"getCoin", &GameData::getCoin},
        eng::Field{"pickItem", &GameData::pickItem},
        eng::Field{"heartbeat", &GameData::heartbeat},
        eng::Field{"playerFlesh", &GameData::playerFlesh},
        eng::Field{"flashlightOn", &GameData::flashlightOn},
        eng::Field{"flashlightOff", &GameData::flashlightOff},
        eng::Field{"playerGetHits", &GameData::playerGetHits},
        eng::Field{"playerFootSteps", &GameData::playerFootSteps},
        eng::Field{"jack", &GameData::jack},
        eng::Field{"spiderWalk", &GameData::spiderWalk},
        eng::Field{"spiderJump", &GameData::spiderJump},
        eng::Field{"spiderDrop", &GameData::spiderDrop},
        eng::Field{"spiderBite", &GameData::spiderBite},
        eng::Field{"rushMove", &GameData::rushMove},
        eng::Field{"rushShow", &GameData::rushShow},
        eng::Field{"rushAttack", &GameData::rushAttack},
        eng::Field{"seekSteps", &GameData::seekSteps},
        eng::Field{"seekScreams", &GameData::seekScreams},
        eng::Field{"seekAppear", &GameData::seekAppear},
        eng::Field{"fingureDetect", &GameData::fingureDetect},
        eng::Field{"fingureRoar", &GameData::fingureRoar},
        eng::Field{"fingureJump", &GameData::fingureJump},
        eng::Field{"figurePunchs", &GameData::figurePunchs},
        eng::Field{"bendyTransform", &GameData::bendyTransform},
        eng::Field{"bendyLaughs", &GameData::bendyLaughs},
        eng::Field{"eyesScan", &GameData::eyesScan},
        eng::Field{"halt", &GameData::halt},
        eng::Field{"haltTele", &GameData::haltTele},
        eng::Field{"toiletRun", &GameData::toiletRun},
        eng::Field{"toiletWake", &GameData::toiletWake},
        eng::Field{"toiletBites", &GameData::toiletBites},
        eng::Field{"yogiSteps", &GameData::yogiSteps},
        eng::Field{"yogiBites", &GameData::yogiBites},
        eng::Field{"yogiJump", &GameData::yogiJump},
        eng::Field{"yogiFall", &GameData::yogiFall},
        eng::Field{"yogiLand", &GameData::yogiLand},
        eng::Field{"threatSounds", &GameData::threatSounds},
    };
};
