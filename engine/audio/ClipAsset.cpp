/*
 * Turns a JSON asset path into a loaded clip; a load error goes to the read context and leaves the
 * field empty.
 */
#include "engine/audio/ClipAsset.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/AssetLibrary.h"

namespace eng {

void FieldIO<ClipAsset>::Read(const Json& j, ClipAsset& out, ReadContext& ctx) {
    out = ClipAsset();
    if (j.is_null()) return;
    const std::string path = ReadAssetPath(j, ctx);
    try {
        out = ClipAsset(AudioClipLibrary::Load(ctx.assets(), path));
    } catch (const LoadError& e) {
        ctx.Fail(e.what());
    }
}

}  // namespace eng
