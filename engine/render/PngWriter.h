#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

// Writes an ARGB8888 surface as an 8-bit RGBA PNG, fast: rows unfiltered,
// the image cut into slices deflated side by side (each slice ends on a
// byte boundary, so together they are one zlib stream). The pixels read back
// are those of the surface.
bool WritePngFast(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace eng
