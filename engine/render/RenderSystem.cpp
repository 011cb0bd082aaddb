#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/AssetLibrary.h"

namespace eng {

RenderSystem::RenderSystem(RenderBackend& backend)
    : backend_(backend), svgCache_(backend), fonts_(backend), queue_(&svgCache_) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Configure(const RenderSettings& settings) {
    settings_ = settings;
    budgetsFor_ = {0, 0};
    svgCache_.SetAtlasPages(settings.atlasPageSide, settings.atlasPages);
    startArtSettings_ = settings;
    configured_ = true;
    if (!backend_.Sdl() || !artWorkers_.empty()) return;
    std::vector<Executor*> workers;
    for (int i = 0; i < settings.artWorkers; ++i) {
        artWorkers_.push_back(Executor::CreateDefault());
        workers.push_back(artWorkers_.back().get());
    }
    svgCache_.SetArtWorkers(std::move(workers), size_t(settings.prefetchWorkers));
}

void RenderSystem::MakeLoadingArt(Runtime& runtime) {
    if (!configured_) Configure(RenderSettings::Load(runtime.assets()));
    if (artWorkers_.empty()) return;
    loadingArtHeight_ = backend_.OutputSize().y;
    MakeArtAhead(runtime, startArtSettings_.loadingArt, startArtSettings_.loadingArtScreenHeight, &loadingArt_);
    // Behind it in the workers' queue: what the loading screen leads to has
    // the loading frames and the rest of start-up to come in, however few.
    MakeStartArt(runtime);
}

void RenderSystem::FinishLoadingArt() {
    if (artWorkers_.empty()) return;
    // While the workers still rasterise: the first frames would make these otherwise.
    svgCache_.OpenAtlasPage();
    backend_.PrepareKeptPictures(SDL_PIXELFORMAT_RGBA32, 2);
    if (backend_.OutputSize().y == loadingArtHeight_) {
        for (const StartArt& art : loadingArt_)
            svgCache_.FinishAhead(art.path, art.pixelWidth, 1);
    }
    loadingArt_.clear();
}

// Behind the loading art, or after the first frame's draws, so it takes no core from that art.
void RenderSystem::MakeStartArt(Runtime& runtime) {
    startArtPosted_ = true;
    MakeArtAhead(runtime, startArtSettings_.startArt, startArtSettings_.startArtScreenHeight, &startArt_);
}

void RenderSystem::MakeArtAhead(Runtime& runtime, const std::vector<RenderSettings::StartArt>& list, int screenHeight,
                                std::vector<StartArt>* posted) {
    if (list.empty() || screenHeight <= 0) return;
    const double scale = double(backend_.OutputSize().y) / screenHeight;
    for (const RenderSettings::StartArt& art : list) {
        const int width = std::max(1, int(std::lround(art.rasterWidth * scale)));
        posted->push_back({runtime.assets().PathOf(art.sprite, ".svg"), width});
        svgCache_.MakeAhead(posted->back().path, width, 1);
    }
}

// Art for the atlas in the list's order, stopping at the first still being
// made, so the atlas is laid out as when the first picture made them all;
// art of its own texture whenever it comes.
void RenderSystem::UploadStartArt() {
    int made = 0;
    bool atlasWaits = false;
    size_t kept = 0;
    for (size_t i = 0; i < startArt_.size(); ++i) {
        const StartArt& art = startArt_[i];
        const bool ownTexture = !svgCache_.MayGoInAtlas(art.path, art.pixelWidth, 1);
        TextureCache::Ahead state = TextureCache::Ahead::OnItsWay;
        if (made < kStartArtUploadsPerFrame && (ownTexture || !atlasWaits))
            state = svgCache_.UploadAhead(art.path, art.pixelWidth, 1);
        if (state == TextureCache::Ahead::Uploaded) ++made;
        if (state != TextureCache::Ahead::OnItsWay) continue;
        if (!ownTexture) atlasWaits = true;
        startArt_[kept++] = art;
    }
    startArt_.resize(kept);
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
    if (!artWorkers_.empty()) {
        svgCache_.CollectAhead();
        UploadStartArt();
        svgCache_.UploadReady(kUploadsPerFrame);
        svgCache_.UploadBands(kBandUploadsPerFrame);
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
    if (artWorkers_.empty()) return;
    if (!startArtPosted_) {
        MakeStartArt(runtime);
    } else if (startArt_.empty() && !standbyArtPosted_) {
        // Behind the start art, so it takes no core from it; kept until drawn.
        standbyArtPosted_ = true;
        std::vector<StartArt> posted;
        MakeArtAhead(runtime, startArtSettings_.standbyArt, startArtSettings_.standbyArtScreenHeight, &posted);
    }
}

}  // namespace eng
