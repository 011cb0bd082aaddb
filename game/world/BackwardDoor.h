/*
 * Declares a room's left door, which is passed by pushing into its trigger and not by a press. Two
 * pivots mark the spots behind and in front of it and are handed out as anchors. In a trap room
 * TrapDoorConnect must have been called, or the door leads nowhere.
 */
#pragma once
#include "engine/physics/Collider.h"
#include "game/furniture/Furniture.h"

class TrapDoor;

// The door on the left of a room, the way back. In a trap room it leads back
// through the trap door that opened onto it.
class BackwardDoor : public Furniture {
public:
    // The spot behind the door: the player heads for it when leaving and starts from it when
    // appearing.
    eng::Ref<eng::Transform> enterPivot;
    // The spot in front of the door, where the walk in ends. The field table repeats this
    // spelling, so content that sets the field depends on it.
    eng::Ref<eng::Transform> exitPitvot;
    eng::Ref<eng::Collider> trigger;
    // Blocks only leaving by a push; PlayerAppear does not look at it.
    bool locked = false;

    // Furniture's fields are joined in, or the inherited ones would be missing from this table.
    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"enterPivot", &BackwardDoor::enterPivot},
                                              eng::Field{"exitPitvot", &BackwardDoor::exitPitvot},
                                              eng::Field{"trigger", &BackwardDoor::trigger},
                                              eng::Field{"locked", &BackwardDoor::locked},
                                          });

    // Not in the field table, so code has to set it.
    bool autoGo = false;

    TrapDoor* connectedTrapDoor() const { return connectedTrapDoor_.get(); }
    eng::Transform* behindAnchor() const { return enterPivot.get(); }
    eng::Transform* frontAnchor() const { return exitPitvot.get(); }

    void OnTriggerStay(eng::Collider& other) override;
    bool CanInteract() override { return false; }
    void Notifi(bool value) override;
    // Nothing to do here, since Notifi closes the prompt for either value.
    void OutOfRange() override {}
    void PlayerAppear();
    void TrapDoorConnect(TrapDoor* trapDoor);
    void Lock(bool value) { locked = value; }

    std::string MissingContent() const override;

private:
    void playerGoThrough();
    // Read by playerGoThrough only when the room is a trap room.
    eng::Ref<TrapDoor> connectedTrapDoor_;
};
