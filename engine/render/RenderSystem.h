#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/LightPass.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Executor.h"

namespace eng {

// The render stage of the frame: every live renderer seen by the main camera,
// sorted and drawn into the backend.

class RenderSystem : public FrameSystem {
public:
    // Uploads of art rasterised ahead, per frame: spread so no frame makes many.
    static constexpr int kUploadsPerFrame = 2;
    // The start art comes in while the loading screen shows, whose frames are light.
    static constexpr int kStartArtUploadsPerFrame = 8;
    // Bands of large art made ahead copied into its texture per frame, as they come in.
    static constexpr int kBandUploadsPerFrame = 2;

    explicit RenderSystem(RenderBackend& backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Run(Runtime& runtime) override;
    // The texture budgets, atlas pages and art workers (read from the content at the first Run
    // otherwise); the budgets follow the picture's size from frame to frame.
    void Configure(const RenderSettings& settings);
    // Reads the settings from the content and starts making the loading
    // screen's art (RenderSettings::loadingArt) while start-up goes on.
    void MakeLoadingArt(Runtime& runtime);
    // The last of start-up: the main thread helps finish the loading art and
    // uploads it, so the first frame only draws. Skipped when the picture's
    // height changed since the art was asked for (that first frame makes its own).
    void FinishLoadingArt();
    TextureCache& textures() { return svgCache_; }

    // Asks for the picture of the coming frame to be written as a PNG.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotWritten() const { return screenshotWritten_; }
    const std::string& screenshotError() const { return screenshotError_; }
    RenderBackend& backend() { return backend_; }
    const CameraView& lastView() const { return view_; }
    const LightPass& lights() const { return lights_; }

private:
    RenderBackend& backend_;
    // Rasterise art where something is really drawn; none headless. Before the
    // cache, so the cache goes first and drops what no worker has started.
    std::vector<std::unique_ptr<Executor>> artWorkers_;
    TextureCache svgCache_;
    FontLibrary fonts_;
    RenderQueue queue_;
    LightPass lights_;
    CameraView view_;
    RenderSettings settings_;
    Vec2Int budgetsFor_{0, 0};  // the picture size the cache's budgets were set for
    std::string screenshotPath_;
    std::string screenshotError_;
    bool screenshotWritten_ = false;
    bool configured_ = false;
    // The start art (RenderSettings): posted after the first frame, uploaded a
    // few a frame; what is still to come.
    struct StartArt {
        std::string path;
        int pixelWidth = 0;
    };
    void MakeStartArt(Runtime& runtime);
    // Posts each of the list at this screen's height; what was posted goes into `posted`.
    void MakeArtAhead(Runtime& runtime, const std::vector<RenderSettings::StartArt>& list, int screenHeight,
                      std::vector<StartArt>* posted);
    void UploadStartArt();
    RenderSettings startArtSettings_;
    std::vector<StartArt> startArt_;
    std::vector<StartArt> loadingArt_;
    int loadingArtHeight_ = 0;  // the picture's height it was asked for at
    bool startArtPosted_ = false;
    bool standbyArtPosted_ = false;
};

}  // namespace eng
