#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"
#include "engine/scene/Ref.h"
#include "game/core/Enums.h"

class Room;
class Player;

// Everything in a room that the character can walk up to and use. It knows
// how far it is from the character, from which side it may be used and
// whether it can be used now; pieces override what using it does.
class Furniture : public eng::Behaviour {
public:
    int32_t maxItemContain = 0;
    float noticeDistance = 2.4f;
    bool ignoreAutoScale = false;
    eng::Vec2Int interactSide{0, 0};
    EInteract interactType = EInteract::Interact;
    eng::Ref<eng::Transform> graphics;

    static constexpr auto fields = std::tuple{
        eng::Field{"maxItemContain", &Furniture::maxItemContain},
        eng::Field{"noticeDistance", &Furniture::noticeDistance},
        eng::Field{"ignoreAutoScale", &Furniture::ignoreAutoScale},
        eng::Field{"interactSide", &Furniture::interactSide},
        eng::Field{"interactType", &Furniture::interactType},
        eng::Field{"graphics", &Furniture::graphics},
    };

    bool interacted() const { return interacted_; }
    Room* currentRoom() const { return currentRoom_.get(); }
    Player* player() const { return player_.get(); }
    float ratio() const { return ratio_; }
    const std::vector<EPickable>& items() const { return items_; }

    virtual void AutoScale(Room* room);
    virtual void PutItem(EPickable itemType);
    virtual bool CanInteract();
    virtual void Notifi(bool value);
    virtual void Interact();
    virtual void Uninteract();
    virtual void OutOfRange();
    virtual void Disable();
    // True while the piece is bringing a hidden character out itself (a
    // wardrobe's climb-out), which then ends the hiding.
    virtual bool LettingCharacterOut() const { return false; }

    bool CanPutItem();
    bool OutRange() const { return GetDistanceFromPlayer() < 0; }
    float GetDistanceFromPlayer() const;
    bool CheckSide(const Player& player) const;
    void ItemPicked(EPickable itemType);

protected:
    // The scene's one prompt: opened for this piece at `at`, or closed if it is still this piece's.
    void OpenPrompt(eng::Vec2 at);
    void ClosePrompt();
    // Usable again once someone coming through has had the time to walk in.
    void UninteractAfter(float seconds);

    bool interacted_ = false;
    eng::Ref<Room> currentRoom_;
    eng::Ref<Player> player_;
    float ratio_ = 1;

private:
    eng::Vec3 GraphicsPosition() const;
    eng::Sequence WaitThenUninteract(float seconds);
    std::vector<EPickable> items_;
};
