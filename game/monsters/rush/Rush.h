#pragma once
#include "engine/audio/AudioSource.h"
#include "game/monsters/Monster.h"

// The room monster that tears through the rooms: the lamps flicker, a short
// silence, then it runs straight across the character's room and far beyond,
// a fixed number of passes, breaking the lamps it passes. Only a hidden
// character lives through a pass.
class Rush : public Monster {
public:
    eng::Ref<eng::AudioSource> moveAS;
    eng::Ref<eng::AudioSource> showAS;

    bool needsSkeleton() const override { return true; }
    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;

    // The run sound, heard from afar, follows it.
    void Howl(eng::Vec2 pos);
    // The arrival sound, once it reaches the character's room.
    void Show();
    void UpdateHowl();
    void Destroy() override;

private:
    // A pooled source that stopped may already be lent to another sound.
    void DropStoppedSources();
};
