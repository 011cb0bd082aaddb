#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureStore.h"

namespace eng {

// Handles given back by the renderers that held them; the cache that made
// the textures empties it each frame. Shared, so a renderer that outlives
// its cache just drops what it held.
struct ReleasedTextures {
    std::vector<TextureHandle> handles;
};

// What a renderer keeps of the texture it drew last (the file, the size on
// screen and the cache's handle), so a steady frame finds it without a
// lookup by name and size. When the cache drops the texture the handle
// finds nothing and the next draw looks it up again. Copies start empty:
// a copied renderer makes its own.
class TextureSlot {
public:
    TextureSlot() = default;
    ~TextureSlot() { Release(); }
    TextureSlot(const TextureSlot&) {}
    TextureSlot& operator=(const TextureSlot&) {
        Release();
        return *this;
    }

    // The renderer no longer draws (switched off, gone): the cache may give
    // the texture up under its spare budget.
    void Release();
    bool Holds() const { return bool(handle_); }

private:
    friend class TextureCache;
    std::weak_ptr<ReleasedTextures> released_;
    TextureHandle handle_;
    std::string path_;
    int pixelW_ = 0;
    int pixelH_ = 0;
};

inline void TextureSlot::Release() {
    if (!handle_) return;
    if (const std::shared_ptr<ReleasedTextures> to = released_.lock()) to->handles.push_back(handle_);
    handle_ = {};
}

}  // namespace eng
