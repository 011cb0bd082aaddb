#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

namespace eng {

RenderSystem::RenderSystem(RenderBackend& backend)
    : backend_(backend), svgCache_(backend), fonts_(backend), queue_(&svgCache_) {
    if (!backend.Sdl()) return;
    artWorker_ = Executor::CreateDefault();
    svgCache_.SetExecutor(artWorker_.get());
    std::vector<Executor*> burst;
    for (int i = 0; i < kBurstWorkers; ++i) {
        burstWorkers_.push_back(Executor::CreateDefault());
        burst.push_back(burstWorkers_.back().get());
    }
    svgCache_.SetBurstExecutors(std::move(burst));
}

RenderSystem::~RenderSystem() {
    if (!artWorker_) return;
    svgCache_.SetExecutor(nullptr);
    svgCache_.SetBurstExecutors({});
    artWorker_->Flush();
    artWorker_->Pump();  // what is left lands in the cache's inbox and is freed with it
}

void RenderSystem::Configure(const RenderSettings& settings) {
    settings_ = settings;
    budgetsFor_ = {0, 0};
    svgCache_.SetAtlasPages(settings.atlasPageSide, settings.atlasPages);
    configured_ = true;
}

void RenderSystem::Run(Runtime& runtime) {
    if (!configured_) Configure(RenderSettings::Load(runtime.assets()));
    Camera* camera = Camera::main();
    view_.viewport = backend_.OutputSize();
    if (view_.viewport.x != budgetsFor_.x || view_.viewport.y != budgetsFor_.y) {
        budgetsFor_ = view_.viewport;
        svgCache_.SetBudgets(settings_.TextureBudgetFor(budgetsFor_.x, budgetsFor_.y),
                             settings_.SpareTextureBudgetFor(budgetsFor_.x, budgetsFor_.y));
    }
    Color clear{0, 0, 0, 1};
    if (camera) {
        view_.position = camera->transform().position().xy();
        view_.orthoSize = camera->orthographicSize;
        clear = camera->backgroundColor;
    }
    backend_.BeginFrame(clear);
    if (!backend_.WantsDraws()) {
        backend_.EndFrame();
        return;
    }
    if (artWorker_) {
        artWorker_->Pump();
        svgCache_.UploadReady(kUploadsPerFrame);
    }
    RenderContext context{queue_, svgCache_, fonts_, view_};
    for (SpriteMask* mask : SpriteMask::Live())
        mask->SubmitTo(queue_);
    // Drawing never enables or disables renderers, so the live list is stable here.
    for (Renderer* renderer : Renderer::Live())
        renderer->Draw(context);
    queue_.FlushWorld(backend_, view_);
    lights_.Draw(backend_, view_);
    queue_.FlushScreen(backend_, view_);
    svgCache_.TrimReleased();
    if (!screenshotPath_.empty()) {
        screenshotWritten_ = backend_.SaveScreenshot(screenshotPath_, &screenshotError_);
        if (!screenshotWritten_) Log::Error("could not write the screenshot: " + screenshotError_);
        screenshotPath_.clear();
    }
    backend_.EndFrame();
}

}  // namespace eng
