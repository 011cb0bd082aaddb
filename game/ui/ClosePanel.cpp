/*
 * Opens a panel along with its listed elements and closes it through one coroutine, Closing, which
 * serves both _close and Close. The order there is fixed: delay, start event, exits, wait, hide,
 * close event, callback.
 */
#include "game/ui/ClosePanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"

void ClosePanel::OnEnable() {
    onOpenEvt.Invoke();
}

void ClosePanel::ActiveAll() {
    gameObject().SetActive(true);
    for (size_t i = 0; i < uIAppears.size(); ++i) {
        // By index and re-read: an entrance's events may edit the list.
        if (UIAppear* ui = uIAppears[i].get()) ui->gameObject().SetActive(true);
    }
}

void ClosePanel::UpdateUIAppear(UIAppear* ui, bool add) {
    if (!ui) return;
    const auto it = std::find(uIAppears.begin(), uIAppears.end(), ui);
    // Adding twice keeps one entry, so a single removal is enough.
    if (add && it == uIAppears.end()) uIAppears.emplace_back(ui);
    if (!add && it != uIAppears.end()) uIAppears.erase(it);
}

void ClosePanel::_close(bool ignoreMainEvt) {
    if (gameObject().activeInHierarchy()) StartSequence(Closing(nullptr, ignoreMainEvt, 0));
}

void ClosePanel::Close(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay) {
    if (gameObject().activeInHierarchy()) {
        StartSequence(Closing(std::move(finishCallback), ignoreMainEvt, closeDelay));
    } else if (finishCallback) {
        finishCallback();
    }
}

eng::Sequence ClosePanel::Closing(std::function<void()> finishCallback, bool ignoreEvt, float closeDelay) {
    // Real time: a panel opened with the game paused (the settings) must
    // be able to close before the time scale comes back.
    if (closeDelay > 0) co_await eng::WaitRealtime(closeDelay);
    if (!ignoreEvt) onStartCloseEvt.Invoke();
    float longest = 0;
    for (size_t i = 0; i < uIAppears.size(); ++i) {
        if (UIAppear* ui = uIAppears[i].get()) {
            ui->Close(nullptr, false, 0);
            // The exits run side by side, so the wait is the longest and not the sum: 0.2 and 0.5
            // wait 0.5.
            longest = std::max(longest, ui->closeDuration);
        }
    }
    if (longest > 0) co_await eng::WaitRealtime(longest);

    // Hidden before the event and callback, so either may reopen the panel without this line
    // undoing it.
    gameObject().SetActive(false);
    if (!ignoreEvt) onCloseEvt.Invoke();
    if (finishCallback) finishCallback();
}
