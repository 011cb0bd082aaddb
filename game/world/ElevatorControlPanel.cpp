/*
 * Shows the busy sign whenever the panel is enabled. _Ready then starts a sequence that swaps the
 * signs and beeps, and after half a second tells the room found at Awake and raises the second
 * event.
 */
#include "game/world/ElevatorControlPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/SoundManager.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

void ElevatorControlPanel::Awake() {
    room_ = gameObject().GetComponentInParent<Room>();
}

void ElevatorControlPanel::Restart() {
    if (busyObj) busyObj->SetActive(true);
    if (readyObj) readyObj->SetActive(false);
}

void ElevatorControlPanel::_Ready() {
    StartSequence(Ready());
}

eng::Sequence ElevatorControlPanel::Ready() {
    onReadyEvt.Invoke();
    if (busyObj) busyObj->SetActive(false);
    if (readyObj) readyObj->SetActive(true);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().elevatorBip, 0, 1, false);
    co_await eng::Wait(0.5f);
    if (room_) room_->ElevatorReady();
    onOpenedEvt.Invoke();
}
