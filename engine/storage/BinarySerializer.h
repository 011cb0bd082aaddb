#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// One stored object: its type's name and its fields by name.
struct SerialRecord {
    std::string typeName;
    std::vector<std::pair<std::string, std::int32_t>> fields;

    // The value of the field called `name`, if the record has one.
    std::optional<std::int32_t> IntField(std::string_view name) const;

    bool operator==(const SerialRecord&) const = default;
};

// Either a record or why the bytes are not one.
struct DecodeResult {
    std::optional<SerialRecord> record;
    std::string error;

    bool Ok() const { return record.has_value(); }
};

// Our self-describing binary encoding of a SerialRecord, all little-endian:
//
//   "RGPF"  u16 version (1)  u32 payload length  payload  u32 CRC-32 of payload
//   payload: u16 length + type name, u16 field count, then per field:
//            u16 length + name, u8 type tag, value (tag 1: 4-byte int32)
//
// The tag lets later versions add field types; today only int32 decodes.
// Decode treats its input as hostile: every read is bounds-checked, lengths
// and counts are capped, and anything left over is an error.
class BinarySerializer {
public:
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr std::size_t kMaxFieldCount = 64;
    static constexpr std::uint8_t kTagInt32 = 1;

    // Empty when the record breaks the limits above or repeats a field name,
    // since its bytes could never be decoded.
    static std::string Encode(const SerialRecord& record);
    // Never throws.
    static DecodeResult Decode(std::string_view bytes);

    // The common CRC-32 (IEEE, reflected, as zlib computes it).
    static std::uint32_t Crc32(std::string_view bytes);
};

}  // namespace eng
