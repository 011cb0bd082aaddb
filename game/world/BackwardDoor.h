#pragma once
#include "game/furniture/Furniture.h"

class TrapDoor;

// The door on the left of a room, the way back. In a trap room it leads back
// through the trap door that opened onto it.
class BackwardDoor : public Furniture {
public:
    eng::Ref<eng::Transform> enterPivot;
    eng::Ref<eng::Transform> exitPitvot;
    bool locked = false;

    static constexpr auto fields = std::tuple_cat(Furniture::fields, std::tuple{
        eng::Field{"enterPivot", &BackwardDoor::enterPivot},
        eng::Field{"exitPitvot", &BackwardDoor::exitPitvot},
        eng::Field{"locked", &BackwardDoor::locked},
    });

    bool autoGo = false;

    TrapDoor* connectedTrapDoor() const { return connectedTrapDoor_.get(); }
    eng::Transform* behindAnchor() const { return enterPivot.get(); }
    eng::Transform* frontAnchor() const { return exitPitvot.get(); }

    bool CanInteract() override { return false; }
    void PlayerAppear();
    void TrapDoorConnect(TrapDoor* trapDoor);
    void Lock(bool value) { locked = value; }

private:
    eng::Ref<TrapDoor> connectedTrapDoor_;
};
