#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

class AssetLibrary;

// Finds, makes and caches clips by asset path. "sounds/door" is, in this order:
//   content/sounds/door.json  a recipe, synthesised here;
//   content/sounds/door.wav   decoded with SDL;
//   content/sounds/door.ogg   decoded by the mixer (only its length when no mixer is open).
// A missing clip, or a recipe that cannot be read, throws LoadError naming the
// file and what is wrong. A sound file that will not decode is reported with
// one warning and becomes silence. Clips are made once and shared; a recipe
// edited on disk is made again on its next load. Recipes are read and checked
// here, but synthesised only when first played (see AudioClip).
class AudioClipLibrary {
public:
    static std::shared_ptr<const AudioClip> Load(const AssetLibrary& assets, const std::string& assetPath);
    static bool Exists(const AssetLibrary& assets, const std::string& assetPath);

    // Drops every cached clip (clips still in use stay alive with their users).
    static void Clear();
    static size_t cachedCount();
    // Synthesises every cached clip not yet made (a loading screen's work, so
    // that no first play waits for it); returns the wall-clock seconds spent.
    static double PrepareAll();

    // Decoders, also used directly by tests.
    static std::shared_ptr<const AudioClip> DecodeWav(const std::string& name, const std::string& file);
    static std::shared_ptr<const AudioClip> DecodeOgg(const std::string& name, const std::string& file);
    static std::shared_ptr<const AudioClip> ReadRecipe(const std::string& name, const std::string& file,
                                                       const std::string& text);

    // A clip standing in for one that would not decode.
    static constexpr double kSilenceSeconds = 0.25;
};

}  // namespace eng
