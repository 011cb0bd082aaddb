#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneEvent.h"
#include "game/furniture/Furniture.h"

// The exit door on the right of a room. Unlocked, it is passed by walking
// into it; locked, a wooden door takes a key or lockpick from the hand and a
// steel door waits for the room to open it. Its plaque shows the number of
// the room behind it, or "Exit" on the last door of the chain.
class Door : public Furniture {
public:
    bool ignoreEditorSet = false;
    bool isWoodDoor = true;
    bool locked = false;
    eng::Ref<eng::GameObject> woodDoor;
    eng::Ref<eng::GameObject> lockObj;
    eng::Ref<eng::GameObject> plateObj;
    float animScale = 0.125f;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<eng::Transform> exitPivot;
    eng::Ref<eng::Transform> _frontAnchor;
    eng::Ref<eng::TextRenderer> roomText;
    eng::Ref<eng::GameObject> tutText;
    eng::Ref<eng::Collider> trigger;
    eng::SceneEvent goThroughEvt;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"ignoreEditorSet", &Door::ignoreEditorSet},
                                              eng::Field{"isWoodDoor", &Door::isWoodDoor},
                                              eng::Field{"locked", &Door::locked},
                                              eng::Field{"woodDoor", &Door::woodDoor},
                                              eng::Field{"lockObj", &Door::lockObj},
                                              eng::Field{"plateObj", &Door::plateObj},
                                              eng::Field{"animScale", &Door::animScale},
                                              eng::Field{"skeleton", &Door::skeleton},
                                              eng::Field{"exitPivot", &Door::exitPivot},
                                              eng::Field{"_frontAnchor", &Door::_frontAnchor},
                                              eng::Field{"roomText", &Door::roomText},
                                              eng::Field{"tutText", &Door::tutText},
                                              eng::Field{"trigger", &Door::trigger},
                                              eng::Field{"goThroughEvt", &Door::goThroughEvt},
                                          });

    // Run-time state.
    bool opened = false;
    bool hasNextRoom = false;
    bool autoGo = false;

    eng::Transform* frontAnchor() const { return _frontAnchor.get(); }
    eng::Transform* behindAnchor() const { return exitPivot.get(); }

    void Start() override;
    void OnTriggerStay(eng::Collider& other) override;
    bool CanInteract() override;
    void Notifi(bool value) override;
    void Interact() override;
    void OutOfRange() override;
    void Unlock();
    void PlayerGoBack(Player* player);

    // The number on the plaque: the next room's number with at least three
    // digits, nothing in a room with a trap door, "Exit" on the last door.
    static std::string PlaqueText(int32_t roomId, int32_t totalRooms, bool roomHasTrapDoor);

    std::string MissingContent() const override;

private:
    void playerGoThrough();
    void ShowHint(bool shown);
};
