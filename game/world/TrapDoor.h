#pragma once
#include <functional>

#include "engine/physics/Collider.h"
#include "game/furniture/Furniture.h"

class Monster;

// A door off the chain into a trap room. On first use it is given one free
// trap room of its group, and leads there for the rest of the run.
class TrapDoor : public Furniture {
public:
    int32_t trapGroupId = 0;
    eng::Ref<eng::GameObject> plateObj;
    eng::Ref<eng::Transform> behindAnchor;
    eng::Ref<eng::Transform> frontAnchor;
    eng::Ref<eng::Collider> trigger;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"trapGroupId", &TrapDoor::trapGroupId},
                                              eng::Field{"plateObj", &TrapDoor::plateObj},
                                              eng::Field{"behindAnchor", &TrapDoor::behindAnchor},
                                              eng::Field{"frontAnchor", &TrapDoor::frontAnchor},
                                              eng::Field{"trigger", &TrapDoor::trigger},
                                          });

    bool opened = false;
    bool autoGo = false;

    Room* nextRoom() const { return nextRoom_.get(); }
    eng::Vec2 behindPos() const { return behindAnchor ? behindAnchor->position().xy() : eng::Vec2{}; }
    eng::Vec2 frontPos() const { return frontAnchor ? frontAnchor->position().xy() : eng::Vec2{}; }

    void OnTriggerStay(eng::Collider& other) override;
    bool CanInteract() override { return false; }
    void Notifi(bool value) override;
    void Interact() override;
    void PlayerGoBack(Player* player);
    // Takes a free trap room of its group; none left leaves the door shut.
    bool ConnectTrapRoom();
    // Sends a monster down after the player, to the trap room it leads to.
    void MonsterGoThrough(Monster* monster, std::function<void()> finishedCallback);

    std::string MissingContent() const override;

private:
    void playerGoThrough();
    eng::Ref<Room> nextRoom_;
};
