#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneEvent.h"
#include "game/ui/UIAppear.h"

// Closes a whole panel: plays the exit of every listed UIAppear, waits for
// the longest of them, then hides the panel and raises its events. The
// listed elements stay active at alpha 0, so showing the panel again plays
// each entrance anew. Waits are in real time: panels close while the game
// is paused too.
class ClosePanel : public eng::Behaviour {
public:
    std::vector<eng::Ref<UIAppear>> uIAppears;
    eng::SceneEvent onOpenEvt;
    eng::SceneEvent onStartCloseEvt;
    eng::SceneEvent onCloseEvt;

    static constexpr auto fields = std::tuple{
        eng::Field{"uIAppears", &ClosePanel::uIAppears},
        eng::Field{"onOpenEvt", &ClosePanel::onOpenEvt},
        eng::Field{"onStartCloseEvt", &ClosePanel::onStartCloseEvt},
        eng::Field{"onCloseEvt", &ClosePanel::onCloseEvt},
    };

    void OnEnable() override;

    // Shows the panel, then each listed element in list order.
    void ActiveAll();
    // Adds ui to the list (once) or takes it out.
    void UpdateUIAppear(UIAppear* ui, bool add);
    // Closes an active panel; on an inactive one nothing happens.
    void _close(bool ignoreMainEvt);
    // Closes an active panel after closeDelay seconds, then calls
    // finishCallback; on an inactive one calls it at once. ignoreMainEvt
    // leaves out onStartCloseEvt and onCloseEvt.
    void Close(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay);

private:
    eng::Sequence Closing(std::function<void()> finishCallback, bool ignoreEvt, float closeDelay);
};
