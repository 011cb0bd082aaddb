#pragma once
#include "engine/scene/FieldIO.h"

class Furniture;

// The one interaction prompt of the play scene: a marker over the usable
// piece in the world and the button that uses it.
class NotifiItemManager : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> interactBtn;
    eng::Ref<eng::GameObject> jumpInBtn;
    eng::Ref<eng::GameObject> rewardBtn;
    eng::Ref<eng::GameObject> notifiObj;

    static constexpr auto fields = std::tuple{
        eng::Field{"interactBtn", &NotifiItemManager::interactBtn},
        eng::Field{"jumpInBtn", &NotifiItemManager::jumpInBtn},
        eng::Field{"rewardBtn", &NotifiItemManager::rewardBtn},
        eng::Field{"notifiObj", &NotifiItemManager::notifiObj},
    };

    eng::Ref<Furniture> currentNotifiItem;

    void Start() override;
    // Takes the prompt over for `item`, placed at `position`.
    void Open(Furniture* item, eng::Vec2 position);
    // Closes it only if it still belongs to `item`.
    void Close(Furniture* item);
    // Hides the prompt whoever it belongs to.
    void Close();

private:
    void HideAll();
};
