/*
 * Pins the byte format of a saved record and the decoder's answer to damaged input. A file is the
 * magic "RGPF", a 16-bit version, a 32-bit payload length, the payload and its CRC-32, with
 * numbers stored low byte first. The small helpers build these bytes by hand, so the layout is
 * checked independently of Encode. Header faults are made by altering a valid file, payload faults
 * by framing a bad payload with a correct checksum.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/storage/BinarySerializer.h"

namespace eng {
namespace {

// The values include zero, a negative number and the smallest 32-bit integer, so sign handling is
// covered whenever this record is used.
SerialRecord Profile() {
    return {"UserData",
            {{"flashlights", 1}, {"keys", 0}, {"deaths", -3}, {"best", std::numeric_limits<std::int32_t>::min()}}};
}

// Low byte first: 300 is 0x012C and becomes 2C 01.
std::string U16(std::uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}
// The low half goes first; the narrowing cast drops the upper 16 bits, which the second call then
// supplies.
std::string U32(std::uint32_t v) {
    return U16(std::uint16_t(v)) + U16(std::uint16_t(v >> 16));
}
// A name is its 16-bit byte count followed by the bytes, with no terminator: "hp" takes four
// bytes.
std::string Name(const std::string& name) {
    return U16(std::uint16_t(name.size())) + name;
}

// Wraps a hand-made payload in a correct header and checksum, so the payload
// checks are reached.
std::string Framed(const std::string& payload) {
    // The header is 4 + 2 + 4 = 10 bytes, so the payload starts at offset 10. The checksum covers
    // the payload only.
    return "RGPF" + U16(1) + U32(std::uint32_t(payload.size())) + payload + U32(BinarySerializer::Crc32(payload));
}

TEST(BinarySerializer, Crc32MatchesTheCommonCheckValue) {
    EXPECT_EQ(BinarySerializer::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(BinarySerializer::Crc32(""), 0u);
}

TEST(BinarySerializer, RecordsRoundTrip) {
    const SerialRecord records[] = {
        Profile(),
        {"Empty", {}},
        {"", {{"", std::numeric_limits<std::int32_t>::max()}}},
        {std::string(BinarySerializer::kMaxNameLength, 'n'), {{std::string(BinarySerializer::kMaxNameLength, 'f'), 7}}},
    };
    for (const SerialRecord& record : records) {
        const DecodeResult decoded = BinarySerializer::Decode(BinarySerializer::Encode(record));
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        EXPECT_EQ(*decoded.record, record);
    }
    EXPECT_EQ(Profile().IntField("deaths"), -3);
    EXPECT_EQ(Profile().IntField("absent"), std::nullopt);
}

TEST(BinarySerializer, ByteLayoutIsFixed) {
    // 0xFFFFFFFE is -2 in two's complement, and the byte 1 before it is the integer type tag. The
    // size is 3 for the type name, 2 for the count, 4 for the field name, 1 for the tag and 4 for
    // the value: 14.
    const std::string payload = Name("T") + U16(1) + Name("hp") + "\x01" + U32(0xFFFFFFFEu);
    EXPECT_EQ(BinarySerializer::Encode({"T", {{"hp", -2}}}), Framed(payload));
    EXPECT_EQ(payload.size(), 14u);
}

TEST(BinarySerializer, EncodeRefusesRecordsThatCouldNotBeDecoded) {
    SerialRecord crowded{"Crowded", {}};
    // The loop includes kMaxFieldCount itself, which gives one field too many.
    for (std::size_t i = 0; i <= BinarySerializer::kMaxFieldCount; ++i)
        crowded.fields.push_back({std::to_string(i), 0});
    const SerialRecord records[] = {
        {std::string(BinarySerializer::kMaxNameLength + 1, 'n'), {}},
        {"T", {{std::string(BinarySerializer::kMaxNameLength + 1, 'f'), 0}}},
        {"T", {{"same", 1}, {"same", 2}}},
        crowded,
    };
    for (const SerialRecord& record : records)
        EXPECT_EQ(BinarySerializer::Encode(record), "");
}

TEST(BinarySerializer, HeaderProblemsAreNamed) {
    const std::string valid = BinarySerializer::Encode(Profile());
    std::string version7 = valid;
    // Offset 4 is the low byte of the version, right after the magic.
    version7[4] = 7;
    std::string hugeLength = valid;
    // Offsets 6 to 9 hold the payload length. The huge value must be reported as truncation, since
    // far fewer bytes follow.
    hugeLength.replace(6, 4, U32(0xFFFFFFFFu));
    std::string badChecksum = valid;
    // The last byte belongs to the stored checksum, so the payload stays intact and only the
    // comparison fails.
    badChecksum.back() ^= 0x40;

    struct Case {
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"", "empty file"},
        {std::string(32, '\0'), "bad magic"},
        {"RGP", "truncated"},
        {"RGPX" + valid.substr(4), "bad magic"},
        {version7, "unsupported version 7"},
        {hugeLength, "truncated"},
        {valid + "x", "length mismatch"},
        {badChecksum, "checksum mismatch"},
    };
    for (const Case& c : cases) {
        const DecodeResult decoded = BinarySerializer::Decode(c.bytes);
        EXPECT_FALSE(decoded.Ok()) << c.error;
        // Only the start of the message is compared, so the decoder may add details after it.
        EXPECT_EQ(decoded.error.substr(0, c.error.size()), c.error) << decoded.error;
    }
}

TEST(BinarySerializer, PayloadProblemsAreNamedEvenWithAGoodChecksum) {
    const std::string field = Name("a") + "\x01" + U32(5);
    // The message "(65)" below fixes kMaxFieldCount at 64.
    std::string manyFields = Name("T") + U16(BinarySerializer::kMaxFieldCount + 1);
    for (std::size_t i = 0; i <= BinarySerializer::kMaxFieldCount; ++i)
        manyFields += Name(std::to_string(i)) + "\x01" + U32(0);

    struct Case {
        std::string payload;
        std::string error;
    };
    // Each payload breaks one rule. For instance, a count of 2 with one field present fails at
    // field 1, and U16(5) supplies two of the four value bytes, so field 0 is truncated.
    const Case cases[] = {
        {"", "type name: truncated payload"},
        {U16(300) + std::string(300, 'n') + U16(0), "type name: name too long (300 bytes)"},
        {Name("T") + U16(1) + U16(257) + std::string(257, 'f') + "\x01" + U32(0), "field 0: name too long"},
        {manyFields, "too many fields (65)"},
        {Name("T") + U16(1) + Name("a") + "\x02" + U32(5), "field 0: unsupported type tag 2"},
        {Name("T") + U16(2) + field, "field 1: truncated payload"},
        {Name("T") + U16(1) + Name("a") + "\x01" + U16(5), "field 0: truncated payload"},
        {Name("T") + U16(1) + field + "z", "trailing bytes in payload"},
        {Name("T") + U16(2) + field + field, "duplicate field name"},
    };
    for (const Case& c : cases) {
        const DecodeResult decoded = BinarySerializer::Decode(Framed(c.payload));
        EXPECT_FALSE(decoded.Ok()) << c.error;
        EXPECT_EQ(decoded.error.substr(0, c.error.size()), c.error) << decoded.error;
    }
}

TEST(BinarySerializer, EveryTruncationFailsCleanly) {
    const std::string valid = BinarySerializer::Encode(Profile());
    // Runs from the empty input to one byte short of the whole, so each possible cut is tried.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        const DecodeResult decoded = BinarySerializer::Decode(std::string_view(valid).substr(0, length));
        EXPECT_FALSE(decoded.Ok()) << "cut at " << length;
        EXPECT_FALSE(decoded.error.empty()) << "cut at " << length;
    }
}

TEST(BinarySerializer, EverySingleBitFlipFailsCleanly) {
    const std::string valid = BinarySerializer::Encode(Profile());
    for (std::size_t bit = 0; bit < valid.size() * 8; ++bit) {
        std::string flipped = valid;
        // bit / 8 picks the byte and bit % 8 the bit in it: bit 10 flips mask 4 in byte 1.
        flipped[bit / 8] = char(flipped[bit / 8] ^ (1 << (bit % 8)));
        const DecodeResult decoded = BinarySerializer::Decode(flipped);
        EXPECT_FALSE(decoded.Ok()) << "bit " << bit;
        EXPECT_FALSE(decoded.error.empty()) << "bit " << bit;
    }
}

}  // namespace
}  // namespace eng
