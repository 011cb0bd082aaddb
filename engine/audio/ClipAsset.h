#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// A field naming a sound clip: "sounds/footstep_1" (see AudioClipLibrary for
// the files it may be). Loading is strict: a missing clip or a recipe that
// cannot be read stops the load. null leaves the field empty.
// Lists of clips are plain std::vector<ClipAsset> fields.
class ClipAsset {
public:
    ClipAsset() = default;
    explicit ClipAsset(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const AudioClip* get() const { return clip_.get(); }
    const AudioClip* operator->() const { return clip_.get(); }
    explicit operator bool() const { return clip_ != nullptr; }
    const std::shared_ptr<const AudioClip>& shared() const { return clip_; }
    // The asset path, or empty.
    std::string name() const { return clip_ ? clip_->name() : std::string(); }

    friend bool operator==(const ClipAsset& a, const ClipAsset& b) { return a.clip_ == b.clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
};

template <>
struct FieldIO<ClipAsset> {
    static void Read(const Json& j, ClipAsset& out, ReadContext& ctx);
};

}  // namespace eng
