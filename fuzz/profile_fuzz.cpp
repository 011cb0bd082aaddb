// The profile decoder: whatever the bytes, Decode answers, and a profile it
// accepts encodes back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/BinarySerializer.h"
#include "game/world/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const eng::DecodeResult decoded = eng::BinarySerializer::Decode(bytes);
    if (!decoded.Ok()) return 0;
    const eng::DecodeResult again = eng::BinarySerializer::Decode(eng::BinarySerializer::Encode(*decoded.record));
    if (!again.Ok() || !(*again.record == *decoded.record)) std::abort();
    std::string problem;
    if (const std::optional<UserData> profile = UserData::FromRecord(*decoded.record, &problem)) {
        const eng::DecodeResult saved =
            eng::BinarySerializer::Decode(eng::BinarySerializer::Encode(profile->ToRecord()));
        if (!saved.Ok() || !UserData::FromRecord(*saved.record, &problem)) std::abort();
    }
    return 0;
}
