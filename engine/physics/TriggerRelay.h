#pragma once
#include <vector>

#include "engine/scene/FieldIO.h"

namespace eng {

// Passes the trigger contacts of this object's collider on to the behaviours
// of its parent, so that an area can be shaped and turned on a child object
// while the behaviour that owns it sits above.
class TriggerRelay : public Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    template <class Fn>
    void ForEachParentBehaviour(Component::EngineCall call, Fn&& fn);

    // Reused every contact so that staying in an area allocates nothing; a
    // callback that sets off this relay again gets a list of its own.
    std::vector<Ref<Behaviour>> scratch_;
    bool relaying_ = false;
};

}  // namespace eng
