#pragma once
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/LightPass.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Runtime.h"

namespace eng {

// The render stage of the frame: every live renderer seen by the main camera,
// sorted and drawn into the backend.
class RenderSystem : public FrameSystem {
public:
    explicit RenderSystem(RenderBackend& backend);

    void Run(Runtime& runtime) override;

    // Asks for the picture of the coming frame to be written as a PNG.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool screenshotWritten() const { return screenshotWritten_; }
    const std::string& screenshotError() const { return screenshotError_; }
    RenderBackend& backend() { return backend_; }
    const CameraView& lastView() const { return view_; }
    const LightPass& lights() const { return lights_; }

private:
    RenderBackend& backend_;
    TextureCache svgCache_;
    FontLibrary fonts_;
    RenderQueue queue_;
    LightPass lights_;
    CameraView view_;
    std::string screenshotPath_;
    std::string screenshotError_;
    bool screenshotWritten_ = false;
};

}  // namespace eng
