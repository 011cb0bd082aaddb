#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/GameData.h"

// The shared tuning data of the play scene (clips and designers' values),
// for code that only reads it and has no business with the run controller.
// Outside a play scene it reads as the values the asset declares.
class Tuning {
public:
    static const GameData& data();

    // Implemented by the behaviour that holds the play scene's tuning asset
    // (the run controller), so that readers need not know which one it is.
    class Holder {
    public:
        virtual const GameData& data() const = 0;

    protected:
        ~Holder() = default;
    };

private:
    static inline eng::Ref<eng::Component> holder_;
    static inline const Holder* holderFound_ = nullptr;  // the same object as holder_, while it lives
};
