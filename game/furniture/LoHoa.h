#pragma once
#include "engine/particles/ParticleSystem.h"
#include "game/furniture/Furniture.h"

// A vase that the first body walking past knocks off its stand: it falls,
// spinning, to `target` and shatters, startling the character. It is never
// offered to the player.
class LoHoa : public Furniture {
public:
    eng::Ref<eng::ParticleSystem> breakPS;
    eng::Ref<eng::Transform> target;

    static constexpr auto fields = std::tuple_cat(Furniture::fields, std::tuple{
                                                                         eng::Field{"breakPS", &LoHoa::breakPS},
                                                                         eng::Field{"target", &LoHoa::target},
                                                                     });

    bool triggered = false;
    bool broken() const { return broken_; }

    void OnTriggerEnter(eng::Collider& other) override;
    bool CanInteract() override { return false; }

private:
    void Landed();
    bool broken_ = false;
};
