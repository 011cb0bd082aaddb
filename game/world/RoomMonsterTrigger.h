#pragma once
#include "engine/scene/FieldIO.h"

class Room;

// An area of a room whose first visitor brings the room's monster.
class RoomMonsterTrigger : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    bool triggered = false;

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // What a first entry does; later entries do nothing.
    void Trigger();

private:
    eng::Ref<Room> room_;
};
