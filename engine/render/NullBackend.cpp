/*
 * Turns draws into records instead of pixels, so a screenshot fails with a reason.
 */
#include "engine/render/NullBackend.h"

namespace eng {

NullBackend::NullBackend(Vec2Int outputSize, Records records) : outputSize_(outputSize), records_(records) {}

bool NullBackend::SaveScreenshot(const std::string& path, std::string* error) {
    if (error) *error = "cannot write " + path + ": the headless renderer draws no pixels";
    return false;
}

void NullBackend::OnDraw(const Texture* texture, int indexCount) {
    // Three indices make a triangle: a quad's 6 count as 2.
    draws_.push_back(DrawRecord{texture, indexCount / 3});
}

}  // namespace eng
