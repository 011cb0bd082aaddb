/*
 * Declares a toggle whose `setting` selects the switch it edits and whose `on` holds the state
 * last shown, together with the name table for the setting type.
 */
#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/ui/Text.h"

// A button with an on-indicator bound to one stored setting: sound, music
// and vibration through the sound manager, and the game's own switches.
class OnOffSetting : public eng::Behaviour {
public:
    // A new value needs a case in both Read and Write, and a name in EnumInfo below; without a
    // case, Read answers false.
    enum class ESetting : int32_t {
        SOUND = 0,
        MUSIC = 1,
        HAPTIC = 2,
        NOTIFI = 3,
        REDUCE_FLASHING = 4,
        CAPTIONS = 5,
        ANALYTICS = 6,
    };

    ESetting setting = ESetting::SOUND;
    eng::Ref<eng::GameObject> onObj;
    eng::Ref<eng::Text> statusText;

    static constexpr auto fields = std::tuple{
        eng::Field{"setting", &OnOffSetting::setting},
        eng::Field{"onObj", &OnOffSetting::onObj},
        eng::Field{"statusText", &OnOffSetting::statusText},
    };

    // Not listed in `fields`: OnEnable fills it from Read, except for NOTIFI, which starts off and
    // changes by clicks.
    bool on = false;

    // Static, so a setting can be read without a button for it.
    static bool Read(ESetting setting);
    static void Write(ESetting setting, bool value);

    void OnEnable() override;
    void _click();

private:
    void Show();
};

template <>
struct eng::EnumInfo<OnOffSetting::ESetting> {
    static constexpr std::pair<std::string_view, OnOffSetting::ESetting> values[] = {
        {"SOUND", OnOffSetting::ESetting::SOUND},
        {"MUSIC", OnOffSetting::ESetting::MUSIC},
        {"HAPTIC", OnOffSetting::ESetting::HAPTIC},
        {"NOTIFI", OnOffSetting::ESetting::NOTIFI},
        {"REDUCE_FLASHING", OnOffSetting::ESetting::REDUCE_FLASHING},
        {"CAPTIONS", OnOffSetting::ESetting::CAPTIONS},
        {"ANALYTICS", OnOffSetting::ESetting::ANALYTICS},
    };
};
