// The settings store: any file where settings.json should be loads or is set
// aside, and every getter answers.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        eng::Log::SetEcho(false);
        char pattern[] = "/tmp/fuzz-settings-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        return std::string(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Folder() + "/settings.json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    eng::KeyValueStore store(path);
    store.Load();
    for (const char* key : {"music", "sfx", "vibration", "volume", "language", ""}) {
        store.HasKey(key);
        store.GetInt(key, 7);
        store.GetFloat(key, 0.5f);
        store.GetString(key, "x");
    }
    store.SetInt("music", 1);
    // Whatever was set aside goes, so each input starts alone.
    ::unlink(path.c_str());
    for (int n = 1; n <= 5; ++n)
        ::unlink((path + ".bad." + std::to_string(n)).c_str());
    eng::Log::Clear();
    return 0;
}
