#include "game/world/Tuning.h"

#include "engine/scene/Runtime.h"

const GameData& Tuning::data() {
    static const GameData declared{};
    const Holder* holder = dynamic_cast<const Holder*>(holder_.get());
    if (!holder) {
        // Found as the scene singletons are: the first active one, kept
        // until it is destroyed.
        const eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
        Holder* found = runtime ? runtime->FindObjectOfType<Holder>() : nullptr;
        holder_ = dynamic_cast<eng::Component*>(found);
        holder = found;
    }
    return holder ? holder->data() : declared;
}
