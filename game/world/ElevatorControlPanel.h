#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/scene/SceneEvent.h"

class Room;

// The call panel of an elevator room: busy when the room comes alive, and
// once told it is ready, it opens the room's steel exit door.
class ElevatorControlPanel : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> busyObj;
    eng::Ref<eng::GameObject> readyObj;
    eng::SceneEvent onReadyEvt;
    eng::SceneEvent onOpenedEvt;

    static constexpr auto fields = std::tuple{
        eng::Field{"busyObj", &ElevatorControlPanel::busyObj},
        eng::Field{"readyObj", &ElevatorControlPanel::readyObj},
        eng::Field{"onReadyEvt", &ElevatorControlPanel::onReadyEvt},
        eng::Field{"onOpenedEvt", &ElevatorControlPanel::onOpenedEvt},
    };

    Room* room() const { return room_.get(); }

    void Awake() override;
    void OnEnable() override { Restart(); }
    void Restart();
    void _Ready();

private:
    eng::Sequence Ready();
    eng::Ref<Room> room_;
};
