/*
 * Reads the render settings from a JSON asset, checking each value before it replaces a default.
 * Load starts from a default RenderSettings and passes keys through ReadWhole or ReadArtList,
 * which leave their target untouched on bad input, so one wrong entry does not spoil the others.
 * Scaled later adapts a byte budget to the size of the picture.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldIO.h"

namespace eng {
namespace {

// The whole number under `key` within lo..hi, or nothing (with a warning if it is there but wrong).
bool ReadWhole(const Json& j, const char* key, long lo, long hi, const std::string& file, long* out) {
    const auto found = j.find(key);
    // A missing key is normal and gives no warning.
    if (found == j.end()) return false;
    // The type is tested first, so get<long> only runs on a whole number; 64.5 or a quoted "64" is
    // turned down.
    if (!found->is_number_integer() || found->get<long>() < lo || found->get<long>() > hi) {
        Log::Warn(file + ": \"" + key + "\" should be a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", found " + found->dump() + " (the default is kept)");
        return false;
    }
    *out = found->get<long>();
    return true;
}

// A wrong list is left out whole: half of it would make art in another order.
void ReadArtList(const Json& j, const char* key, const std::string& file, std::vector<RenderSettings::StartArt>& out,
                 int& outHeight) {
    long height = 0;
    const auto sprites = j.is_object() ? j.find("sprites") : j.end();
    bool ok = j.is_object() && ReadWhole(j, "screenHeight", 1, 16384, file, &height) && sprites != j.end() &&
              sprites->is_array();
    std::vector<RenderSettings::StartArt> art;
    // Testing ok first matters: when it is false, `sprites` may be an end iterator and must not be
    // followed. The first bad entry also stops the loop. A good entry is a pair such as ["name",
    // 320].
    for (size_t i = 0; ok && i < sprites->size(); ++i) {
        const Json& entry = (*sprites)[i];
        ok = entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_number_integer() &&
             entry[1].get<long>() >= 1 && entry[1].get<long>() <= 16384;
        if (ok) art.push_back({entry[0].get<std::string>(), int(entry[1].get<long>())});
    }
    if (!ok) {
        Log::Warn(file + ": \"" + key +
                  "\" should be {\"screenHeight\": px, \"sprites\": [[name, width], ...]}, found " + j.dump() +
                  " (no art is made ahead)");
        return;
    }
    // Reached only when every entry passed, so list and height change together or not at all.
    out = std::move(art);
    outHeight = int(height);
}

}  // namespace

RenderSettings RenderSettings::Load(const AssetLibrary& assets) {
    RenderSettings settings;
    // Without the file the defaults apply, and nothing is logged.
    if (!assets.Exists(kAsset, ".json")) return settings;
    const std::string file = assets.PathOf(kAsset, ".json");
    Json j;
    try {
        j = assets.ReadJson(kAsset, ".json");
    } catch (const LoadError& e) {
        Log::Warn(std::string(e.what()) + ": the default texture budgets are kept");
        return settings;
    }
    if (!j.is_object()) {
        Log::Warn(file + ": expected an object of budgets, found " + JsonKind(j) + ": the defaults are kept");
        return settings;
    }
    // Shared by the reads below; it is used only where ReadWhole has returned true, so a value
    // from an earlier key cannot slip in.
    long value = 0;
    // The shift turns MiB into bytes: 8 becomes 8388608.
    if (ReadWhole(j, "textureBudgetMiB", 8, 1024, file, &value)) settings.textureBudgetBytes = size_t(value) << 20;
    if (ReadWhole(j, "spareTextureBudgetMiB", 0, 1024, file, &value))
        settings.spareTextureBudgetBytes = size_t(value) << 20;
    if (ReadWhole(j, "budgetPictureWidth", 64, 8192, file, &value)) settings.budgetPictureWidth = int(value);
    if (ReadWhole(j, "budgetPictureHeight", 64, 8192, file, &value)) settings.budgetPictureHeight = int(value);
    if (ReadWhole(j, "atlasPageSide", 256, 4096, file, &value)) settings.atlasPageSide = int(value);
    if (ReadWhole(j, "atlasPages", 0, 16, file, &value)) settings.atlasPages = int(value);
    if (ReadWhole(j, "artWorkers", 1, 32, file, &value)) settings.artWorkers = int(value);
    if (ReadWhole(j, "prefetchWorkers", 1, 32, file, &value)) settings.prefetchWorkers = int(value);
    // Checked with contains first, because [] on a missing key would add a null entry, which
    // ReadArtList would then warn about.
    if (j.contains("startArt"))
        ReadArtList(j["startArt"], "startArt", file, settings.startArt, settings.startArtScreenHeight);
    if (j.contains("loadingArt"))
        ReadArtList(j["loadingArt"], "loadingArt", file, settings.loadingArt, settings.loadingArtScreenHeight);
    if (j.contains("standbyArt"))
        ReadArtList(j["standbyArt"], "standbyArt", file, settings.standbyArt, settings.standbyArtScreenHeight);
    return settings;
}

// Budgets grow with the picture's area but never shrink below the given bytes. With a budget
// picture of 1920 by 1080, drawing at 3840 by 2160 has four times the area, so 64 MiB becomes 256
// MiB. The sides are multiplied as doubles, which avoids int overflow.
size_t RenderSettings::Scaled(size_t bytes, int width, int height) const {
    const double area = double(width) * double(height);
    const double budgetArea = double(budgetPictureWidth) * double(budgetPictureHeight);
    if (area <= budgetArea) return bytes;
    return size_t(double(bytes) * (area / budgetArea));
}

}  // namespace eng
