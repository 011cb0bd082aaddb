// The skeleton loader: any file gives a skeleton or a LoadError.
#include <cstdint>
#include <string_view>

#include "FuzzContent.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/scene/ReadContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the content folder is set up once and only the file in it changes between inputs.
    static const FuzzContent content;
    content.Write(std::string_view(reinterpret_cast<const char*>(data), size));
    eng::AssetLibrary assets(content.Root());
    try {
        // Reading is inside the try as well, because text that does not parse may also end in a
        // LoadError.
        const eng::Json document = assets.ReadJson("fuzz/input", ".json");
        eng::ReadContext ctx(assets.PathOf("fuzz/input", ".json"), assets);
        eng::SkeletonLoader::Read(document, ctx);
    } catch (const eng::LoadError&) {
    }
    eng::Log::Clear();
    return 0;
}
