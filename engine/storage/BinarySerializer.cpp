/*
 * Turns a record of named 32-bit integers into a framed byte string and back. The frame is magic,
 * version, payload length, payload and a checksum of the payload; numbers are stored low byte
 * first. Encode refuses a record that Decode would reject for its limits or duplicate names.
 * Decode settles the frame first, from magic to checksum, and only then parses the payload, where
 * each helper reports its problem as text and the first one stops the work.
 */
#include "engine/storage/BinarySerializer.h"

#include <algorithm>
#include <array>
#include <exception>

namespace eng {
namespace {

constexpr std::string_view kMagic = "RGPF";
// Magic, 16-bit version and 32-bit payload length: 10 bytes before the payload.
constexpr std::size_t kHeaderSize = 4 + 2 + 4;
constexpr std::size_t kChecksumSize = 4;

// Works out, for each possible byte, the effect of eight single-bit steps, so that Crc32 needs one
// lookup per byte. The table is built at compile time.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

void AppendU8(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

// Shifts rather than copies memory, so the order is the same on any machine: 0x1234 is stored as
// 34 12.
void AppendU16(std::string& out, std::uint16_t value) {
    AppendU8(out, static_cast<std::uint8_t>(value));
    AppendU8(out, static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::string& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The length is cut to 16 bits, which relies on Encode having checked the name limit beforehand.
void AppendName(std::string& out, const std::string& name) {
    AppendU16(out, static_cast<std::uint16_t>(name.size()));
    out += name;
}

// Reads forward through untrusted bytes; every read says whether it fit.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return bytes_.empty(); }

    bool ReadU8(std::uint8_t* value) {
        if (bytes_.empty()) return false;
        *value = static_cast<std::uint8_t>(bytes_[0]);
        bytes_.remove_prefix(1);
        return true;
    }

    bool ReadU16(std::uint16_t* value) {
        std::uint8_t low = 0, high = 0;
        // The size is tested before either byte is taken, so a failed read consumes nothing.
        if (bytes_.size() < 2 || !ReadU8(&low) || !ReadU8(&high)) return false;
        *value = static_cast<std::uint16_t>(low | (high << 8));
        return true;
    }

    bool ReadU32(std::uint32_t* value) {
        std::uint16_t low = 0, high = 0;
        if (bytes_.size() < 4 || !ReadU16(&low) || !ReadU16(&high)) return false;
        *value = static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16);
        return true;
    }

    bool ReadBytes(std::size_t count, std::string* out) {
        if (bytes_.size() < count) return false;
        out->assign(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return true;
    }

private:
    std::string_view bytes_;
};

DecodeResult Failure(std::string error) {
    DecodeResult result;
    result.error = std::move(error);
    return result;
}

// Compares every pair, so the cost grows with the square of the field count; both callers check
// the count limit first.
bool HasDuplicateNames(const SerialRecord& record) {
    const auto& fields = record.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            if (fields[i].first == fields[j].first) return true;
        }
    }
    return false;
}

bool FitsLimits(const SerialRecord& record) {
    if (record.typeName.size() > BinarySerializer::kMaxNameLength) return false;
    if (record.fields.size() > BinarySerializer::kMaxFieldCount) return false;
    return std::none_of(record.fields.begin(), record.fields.end(),
                        [](const auto& field) { return field.first.size() > BinarySerializer::kMaxNameLength; });
}

// Empty on success, else the problem.
std::string ReadName(ByteReader& reader, std::string* name) {
    std::uint16_t length = 0;
    if (!reader.ReadU16(&length)) return "truncated payload";
    if (length > BinarySerializer::kMaxNameLength) return "name too long (" + std::to_string(length) + " bytes)";
    if (!reader.ReadBytes(length, name)) return "truncated payload";
    return {};
}

// Problems are prefixed with the field's position, counted from zero.
std::string ReadField(ByteReader& reader, std::size_t index, std::pair<std::string, std::int32_t>* field) {
    const std::string where = "field " + std::to_string(index) + ": ";
    if (std::string problem = ReadName(reader, &field->first); !problem.empty()) return where + problem;
    std::uint8_t tag = 0;
    if (!reader.ReadU8(&tag)) return where + "truncated payload";
    if (tag != BinarySerializer::kTagInt32) return where + "unsupported type tag " + std::to_string(tag);
    std::uint32_t value = 0;
    if (!reader.ReadU32(&value)) return where + "truncated payload";
    // The bits are kept as they are, so -1 is stored as 0xFFFFFFFF and comes back as -1.
    field->second = static_cast<std::int32_t>(value);
    return {};
}

DecodeResult DecodePayload(std::string_view payload) {
    ByteReader reader(payload);
    SerialRecord record;
    if (std::string problem = ReadName(reader, &record.typeName); !problem.empty())
        return Failure("type name: " + problem);
    std::uint16_t count = 0;
    if (!reader.ReadU16(&count)) return Failure("truncated payload");
    // Checked before the resize, so an absurd count is refused before memory is set aside for it.
    if (count > BinarySerializer::kMaxFieldCount) return Failure("too many fields (" + std::to_string(count) + ")");
    record.fields.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (std::string problem = ReadField(reader, i, &record.fields[i]); !problem.empty()) return Failure(problem);
    }
    // The fields must use up the payload exactly; leftovers mean the count and the contents
    // disagree.
    if (!reader.AtEnd()) return Failure("trailing bytes in payload");
    if (HasDuplicateNames(record)) return Failure("duplicate field name");
    DecodeResult result;
    result.record = std::move(record);
    return result;
}

DecodeResult DecodeFramed(std::string_view bytes) {
    if (bytes.empty()) return Failure("empty file");
    // Compares only as many bytes as exist, so a file cut off after "RG" is reported as truncated
    // while one starting "XY" has a bad magic.
    const std::size_t magicLength = std::min(bytes.size(), kMagic.size());
    if (bytes.substr(0, magicLength) != kMagic.substr(0, magicLength)) return Failure("bad magic");
    if (bytes.size() < kHeaderSize) return Failure("truncated");

    ByteReader header(bytes.substr(kMagic.size()));
    std::uint16_t version = 0;
    std::uint32_t payloadLength = 0;
    // The results need no check, as the header size test above guarantees these six bytes.
    header.ReadU16(&version);
    header.ReadU32(&payloadLength);
    // Comes before the size checks, so a file of another version is named as such instead of being
    // called truncated.
    if (version != BinarySerializer::kVersion) return Failure("unsupported version " + std::to_string(version));

    // Summed in 64 bits so that a huge stored length cannot wrap round to a small size. A payload
    // of 17 bytes expects 10 + 17 + 4 = 31.
    const std::uint64_t expectedSize = kHeaderSize + std::uint64_t{payloadLength} + kChecksumSize;
    if (bytes.size() < expectedSize) return Failure("truncated");
    if (bytes.size() > expectedSize) {
        return Failure("length mismatch (" + std::to_string(bytes.size() - expectedSize) + " bytes after the record)");
    }

    const std::string_view payload = bytes.substr(kHeaderSize, payloadLength);
    ByteReader trailer(bytes.substr(kHeaderSize + payloadLength));
    std::uint32_t storedChecksum = 0;
    trailer.ReadU32(&storedChecksum);
    // Checked before parsing, so accidental damage shows up as a checksum mismatch rather than as
    // some misleading field error.
    if (BinarySerializer::Crc32(payload) != storedChecksum) return Failure("checksum mismatch");
    return DecodePayload(payload);
}

}  // namespace

// A missing field gives nullopt, which keeps it distinct from a stored 0.
std::optional<std::int32_t> SerialRecord::IntField(std::string_view name) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name) return value;
    }
    return std::nullopt;
}

std::string BinarySerializer::Encode(const SerialRecord& record) {
    // An empty string means refusal. It cannot be confused with a result, since even the smallest
    // record has a header and a checksum.
    if (!FitsLimits(record) || HasDuplicateNames(record)) return {};
    // Built separately because its length goes in front of it and its checksum behind. Type "Save"
    // with one field "hp" takes 6 + 2 + 4 + 1 + 4 = 17 bytes.
    std::string payload;
    AppendName(payload, record.typeName);
    AppendU16(payload, static_cast<std::uint16_t>(record.fields.size()));
    for (const auto& [name, value] : record.fields) {
        AppendName(payload, name);
        AppendU8(payload, kTagInt32);
        AppendU32(payload, static_cast<std::uint32_t>(value));
    }

    std::string bytes(kMagic);
    AppendU16(bytes, kVersion);
    AppendU32(bytes, static_cast<std::uint32_t>(payload.size()));
    bytes += payload;
    AppendU32(bytes, Crc32(payload));
    return bytes;
}

DecodeResult BinarySerializer::Decode(std::string_view bytes) {
    try {
        return DecodeFramed(bytes);
    } catch (const std::exception& e) {
        // Exceptions, such as a failed allocation, become an ordinary error result, so callers
        // have one kind of failure to handle.
        return Failure(std::string("cannot decode: ") + e.what());
    }
}

std::uint32_t BinarySerializer::Crc32(std::string_view bytes) {
    // Starts with all bits set and flips them again at the end, so empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace eng
