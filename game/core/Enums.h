/*
 * Numbers the item, monster and prompt kinds and gives each enum a table that pairs its values
 * with their names. A kind added to an enum needs a row in its EnumInfo table as well.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/scene/EnumInfo.h"

// The item kinds. Keys, lockpicks and paintings are carried; coins, vitamin
// bottles and flashlights are used up when picked.
enum class EPickable : int32_t {
    Key = 0,
    Painting_Circle = 1,
    Painting_Diamond = 2,
    Painting_Square = 3,
    Painting_Hexa = 4,
    Painting_Rectangle = 5,
    // Stands for no item, as in an empty BookCase. It is 6 and not 0, so a zero-initialised
    // EPickable is a Key; an empty holder has to be set to Null explicitly.
    Null = 6,
    Lockpick = 7,
    Coin = 8,
    Vitamin_Bottle = 9,
    Flash_Light = 10,
};

// The monster kinds; the names are written into death events and keys as spelled.
enum class EMonster : int32_t {
    // Zero, so a value-initialised EMonster names no monster, unlike EPickable.
    None = 0,
    Spider = 1,
    RoomMonster_Creech = 2,
    RoomMonster_Rush = 3,
    RoomMonster_Ambush = 4,
    RoomMonster_Eyes = 5,
    RoomMonster_Halt = 6,
    RoomMonster_Seek = 7,
    RoomMonster_Figure = 8,
    Bendy = 9,
    RoomMonster_Yogi = 10,
    ToiletMon = 11,
    BlackHand = 12,
    // Passed to GetHit by Bonefine as the source of a burn.
    BoneFire = 13,
};

// The prompt button kinds.
enum class EInteract : int32_t { Interact = 0, Goto = 1, Reward = 2 };

// A specialisation must be declared before the first use that would instantiate the template for
// this enum; keeping it beside the enum ensures that.
template <>
struct eng::EnumInfo<EPickable> {
    // Text and value are paired by hand: the compiler reports neither a missing row nor a misspelt
    // string.
    static constexpr std::pair<std::string_view, EPickable> values[] = {
        {"Key", EPickable::Key},
        {"Painting_Circle", EPickable::Painting_Circle},
        {"Painting_Diamond", EPickable::Painting_Diamond},
        {"Painting_Square", EPickable::Painting_Square},
        {"Painting_Hexa", EPickable::Painting_Hexa},
        {"Painting_Rectangle", EPickable::Painting_Rectangle},
        {"Null", EPickable::Null},
        {"Lockpick", EPickable::Lockpick},
        {"Coin", EPickable::Coin},
        {"Vitamin_Bottle", EPickable::Vitamin_Bottle},
        {"Flash_Light", EPickable::Flash_Light},
    };
};

template <>
struct eng::EnumInfo<EMonster> {
    static constexpr std::pair<std::string_view, EMonster> values[] = {
        {"None", EMonster::None},
        {"Spider", EMonster::Spider},
        {"RoomMonster_Creech", EMonster::RoomMonster_Creech},
        {"RoomMonster_Rush", EMonster::RoomMonster_Rush},
        {"RoomMonster_Ambush", EMonster::RoomMonster_Ambush},
        {"RoomMonster_Eyes", EMonster::RoomMonster_Eyes},
        {"RoomMonster_Halt", EMonster::RoomMonster_Halt},
        {"RoomMonster_Seek", EMonster::RoomMonster_Seek},
        {"RoomMonster_Figure", EMonster::RoomMonster_Figure},
        {"Bendy", EMonster::Bendy},
        {"RoomMonster_Yogi", EMonster::RoomMonster_Yogi},
        {"ToiletMon", EMonster::ToiletMon},
        {"BlackHand", EMonster::BlackHand},
        {"BoneFire", EMonster::BoneFire},
    };
};

template <>
struct eng::EnumInfo<EInteract> {
    static constexpr std::pair<std::string_view, EInteract> values[] = {
        {"Interact", EInteract::Interact},
        {"Goto", EInteract::Goto},
        {"Reward", EInteract::Reward},
    };
};
