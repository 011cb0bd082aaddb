#pragma once
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/ui/ProfileListener.h"

class PlayText;

// The death screen: darkens the view, shows how far the run got, lets the
// killer speak lines that change with how often it has killed, then offers
// a revive (for a rewarded ad, as often per run as remote configuration
// allows) or a new run (after an interstitial).
class PepsiUI : public eng::Behaviour {
public:
    struct DedNote {
        EMonster monster = EMonster::None;
        std::vector<std::string> notes1;
        std::vector<std::string> notes2;

        static constexpr auto fields = std::tuple{
            eng::Field{"monster", &DedNote::monster},
            eng::Field{"notes1", &DedNote::notes1},
            eng::Field{"notes2", &DedNote::notes2},
        };
        // Deaths by this killer, stored under "dedcause" + its name.
        int32_t deadCount() const;
        void SetDeadCount(int32_t count) const;
    };

    std::vector<DedNote> dedNotes;
    std::vector<eng::Color> dieColor;
    eng::Ref<eng::Text> roomReachedText;
    eng::Ref<eng::Image> bloodImage;
    eng::Ref<eng::Image> youDiedImage;
    eng::Ref<eng::Image> bgImage;
    eng::Ref<PlayText> playText;
    eng::Ref<eng::GameObject> btnsParent;
    eng::Ref<eng::GameObject> reviveBtn;
    eng::Ref<eng::CanvasGroup> cg;

    static constexpr auto fields = std::tuple{
        eng::Field{"dedNotes", &PepsiUI::dedNotes},
        eng::Field{"dieColor", &PepsiUI::dieColor},
        eng::Field{"roomReachedText", &PepsiUI::roomReachedText},
        eng::Field{"bloodImage", &PepsiUI::bloodImage},
        eng::Field{"youDiedImage", &PepsiUI::youDiedImage},
        eng::Field{"bgImage", &PepsiUI::bgImage},
        eng::Field{"playText", &PepsiUI::playText},
        eng::Field{"btnsParent", &PepsiUI::btnsParent},
        eng::Field{"reviveBtn", &PepsiUI::reviveBtn},
        eng::Field{"cg", &PepsiUI::cg},
    };

    bool choosed = false;
    int32_t reviveCount = 0;
    EMonster killer = EMonster::None;
    int32_t doorsReached = 0;

    bool canRevive() const;
    // Whether the revive button is offered now (allowed, and an ad to pay with).
    bool reviveOffered() const;

    void Open(EMonster monster, int32_t passedDoors);
    void _Revive();
    void _Replay();
    // A tap anywhere on the screen: speeds up the lines and waits.
    void _Tap() { tapped_ = true; }
    void close();

    // Listens to the character's death.
    void Listen();
    void Awake() override;
    void OnDestroy() override { listener_.Clear(); }

private:
    eng::Sequence Notes();
    eng::Sequence WaitOrTap(float seconds);
    eng::Sequence returnBack(bool revive);
    const DedNote* NoteFor(EMonster monster) const;
    eng::Color DieColor(size_t index) const;
    void SetAlpha(eng::Image* image, float alpha);

    bool tapped_ = false;
    bool listening_ = false;
    ProfileListener listener_;
};
