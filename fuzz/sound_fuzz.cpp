// The sound recipe reader: any file gives a recipe within its limits or a
// LoadError.
#include <cstdint>
#include <string_view>

#include "FuzzContent.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/scene/ReadContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzContent content;
    content.Write(std::string_view(reinterpret_cast<const char*>(data), size));
    eng::AssetLibrary assets(content.Root());
    try {
        const eng::Json j = assets.ReadJson("fuzz/input", ".json");
        eng::SoundRecipeReader::Read(j, assets.PathOf("fuzz/input", ".json"));
    } catch (const eng::LoadError&) {
    }
    eng::Log::Clear();
    return 0;
}
