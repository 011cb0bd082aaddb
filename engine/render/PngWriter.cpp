/*
 * Builds a whole PNG in memory from an ARGB8888 surface, then writes it in one go. WritePngFast
 * shares the rows out among slices, MakeSlice converts and deflates each one, and the results are
 * joined in row order into a single zlib stream. The threads only read the surface and write to
 * their own Slice, so they need no lock; they are joined before the surface is unlocked or a
 * result is read.
 */
#include "engine/render/PngWriter.h"

// Built where libpng (and so zlib) is linked; SDL_image writes screenshots elsewhere.
#if defined(GAME_FAST_PNG)
#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Below this many rows a slice is not worth a thread.
constexpr int kMinRowsPerSlice = 64;
constexpr int kMaxSlices = 8;

struct Slice {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::vector<unsigned char> raw;  // filter byte and RGBA per row
    std::vector<unsigned char> deflated;
    // Adler-32 of raw, starting from 1 as the checksum defines; it outlives raw, which is dropped
    // after deflating.
    uLong adler = 1;
    bool ok = false;
};

// Most significant byte first, as PNG and zlib store numbers: 0x01020304 goes out as 01 02 03 04.
void PutBig32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length field counts the data alone, but the CRC covers the type as well, hence size + 4
// bytes from typeAt.
void AddChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size) {
    PutBig32(out, uint32_t(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + typeAt, uInt(size + 4));
    PutBig32(out, uint32_t(crc));
}

void MakeSlice(const SDL_Surface* surface, Slice& slice) {
    const int width = surface->w;
    // One filter byte and 4 bytes a pixel: a row 100 pixels wide takes 401.
    const size_t rowBytes = 1 + size_t(width) * 4;
    slice.raw.resize(rowBytes * size_t(slice.rows));
    for (int r = 0; r < slice.rows; ++r) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                                               size_t(slice.firstRow + r) * size_t(surface->pitch));
        unsigned char* row = slice.raw.data() + rowBytes * size_t(r);
        row[0] = 0;  // no filter
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = source[x];
            row[1 + 4 * x] = static_cast<unsigned char>(argb >> 16);
            row[2 + 4 * x] = static_cast<unsigned char>(argb >> 8);
            row[3 + 4 * x] = static_cast<unsigned char>(argb);
            row[4 + 4 * x] = static_cast<unsigned char>(argb >> 24);
        }
    }
    slice.adler = adler32(1, slice.raw.data(), uInt(slice.raw.size()));
    z_stream stream{};
    // Level 1 favours speed. Negative window bits give raw deflate with no header or checksum, so
    // slices can be joined under one shared pair. On failure ok stays false.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    slice.deflated.resize(deflateBound(&stream, uLong(slice.raw.size())) + 16);
    stream.next_in = slice.raw.data();
    stream.avail_in = uInt(slice.raw.size());
    stream.next_out = slice.deflated.data();
    stream.avail_out = uInt(slice.deflated.size());
    // A slice but the last ends with an empty stored block, on a byte boundary.
    const int result = deflate(&stream, slice.last ? Z_FINISH : Z_SYNC_FLUSH);
    // A sync flush has no end marker to report, so the other slices must show that all input was
    // consumed.
    slice.ok = slice.last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_in == 0);
    slice.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    slice.raw = {};
}

}  // namespace

bool WritePngFast(SDL_Surface* surface, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = "cannot write " + path + ": " + what;
        return false;
    };
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 || surface->h <= 0)
        return fail("not an ARGB8888 picture");
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // 740 rows on 4 cores give min(11, 4) = 4 slices; 50 rows give 0, raised to 1.
    const int sliceCount = std::clamp(std::min(surface->h / kMinRowsPerSlice, cores), 1, kMaxSlices);
    std::vector<Slice> slices(static_cast<size_t>(sliceCount));
    for (int i = 0; i < sliceCount; ++i) {
        // Multiplying before dividing spreads the remainder without gaps: 200 rows in 3 slices
        // start at 0, 66 and 133.
        slices[size_t(i)].firstRow = surface->h * i / sliceCount;
        slices[size_t(i)].rows = surface->h * (i + 1) / sliceCount - slices[size_t(i)].firstRow;
        slices[size_t(i)].last = i + 1 == sliceCount;
    }
    std::vector<std::thread> threads;
    // Slice 0 is left to the calling thread. The vector is not resized while threads hold
    // references into it.
    for (size_t i = 1; i < slices.size(); ++i)
        threads.emplace_back(MakeSlice, surface, std::ref(slices[i]));
    MakeSlice(surface, slices[0]);
    for (std::thread& thread : threads)
        thread.join();
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    std::vector<unsigned char> idat = {0x78, 0x01};  // zlib header: deflate, 32 KiB window, fastest
    uLong adler = 1;
    for (const Slice& slice : slices) {
        if (!slice.ok) return fail("cannot deflate the picture");
        idat.insert(idat.end(), slice.deflated.begin(), slice.deflated.end());
        // Combining needs the uncompressed length of the slice being appended, filter bytes
        // included, and the slices in row order.
        adler = adler32_combine(adler, slice.adler, z_off_t(size_t(slice.rows) * (1 + size_t(surface->w) * 4)));
    }
    PutBig32(idat, uint32_t(adler));

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBig32(header, uint32_t(surface->w));
    PutBig32(header, uint32_t(surface->h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, not interlaced
    AddChunk(png, "IHDR", header.data(), header.size());
    AddChunk(png, "IDAT", idat.data(), idat.size());
    AddChunk(png, "IEND", nullptr, 0);

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail("cannot open it");
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing flushes buffered bytes, so a write error may show up only here; the file is closed
    // even after a short write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) return fail("cannot write it");
    return true;
}

}  // namespace eng
#endif
