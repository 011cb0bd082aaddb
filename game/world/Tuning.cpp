#include "game/world/Tuning.h"

#include "engine/scene/Runtime.h"

const GameData& Tuning::data() {
    static const GameData declared{};
    if (holder_.get()) return holderFound_->data();
    // Found as the scene singletons are: the first active one, kept
    // until it is destroyed.
    const eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    Holder* found = runtime ? runtime->FindObjectOfType<Holder>() : nullptr;
    holder_ = dynamic_cast<eng::Component*>(found);
    holderFound_ = holder_.get() ? found : nullptr;
    return found ? found->data() : declared;
}
