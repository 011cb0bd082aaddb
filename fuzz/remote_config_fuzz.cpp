// The remote configuration reader: any file gives values or a fault with a
// message, never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigSource.h"

namespace {

// The folder is made once, on the first call, and later calls get the same path, so inputs
// overwrite one file.
const std::string& Path() {
    static const std::string path = [] {
        eng::Log::SetEcho(false);
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/fuzz-remote-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        return std::string(pattern) + "/" + eng::FileRemoteConfig::kFileName;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The inner scope closes the stream, so the bytes are on disk before Read opens the file.
        std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    eng::RemoteConfigSource::Values values;
    const eng::RemoteConfigSource::FetchResult result = eng::FileRemoteConfig::Read(Path(), &values);
    if (result.status != eng::RemoteConfigSource::FetchStatus::Success && result.message.empty()) std::abort();
    for (const auto& [key, value] : values)
        (void)value.dump();
    return 0;
}
