#pragma once
#include <vector>

#include "engine/audio/ClipAsset.h"
#include "game/audio/HeldSource.h"
#include "game/furniture/Furniture.h"

// A music player left running in a room. It cannot be used; it plays one of
// its tunes while its room is enabled.
class Mp3Player : public Furniture {
public:
    bool playRndTime = false;
    std::vector<eng::ClipAsset> musics;
    float volume = 0.8f;
    float maxDistance = 30;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"playRndTime", &Mp3Player::playRndTime},
                                              eng::Field{"musics", &Mp3Player::musics},
                                              eng::Field{"volume", &Mp3Player::volume},
                                              eng::Field{"maxDistance", &Mp3Player::maxDistance},
                                          });

    // The music, while it plays.
    HeldSource audioSource;

    void OnEnable() override;
    bool CanInteract() override { return false; }
    void Disable() override;
    std::string MissingContent() const override;
};
