#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace eng {

class TextureAtlas;

// Owns textures by key and forgets the least recently used ones once their
// pixels pass a byte budget. A texture used in the current frame is never
// evicted (queued draws still point at it), so the store may run over budget
// for one frame rather than pull a texture from under a draw.
//
// Pointers handed out stay valid until the texture is evicted: ask again each
// frame rather than keeping them.
class TextureStore {
public:
    // The current room, its neighbours, the character and the interface fit
    // several times over; the art of rooms left behind ages out.
    static constexpr size_t kDefaultBudgetBytes = size_t(64) << 20;

    explicit TextureStore(size_t budgetBytes = kDefaultBudgetBytes);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The texture under `key`, marked as used in `frame`; nullptr if absent.
    const Texture* Find(const std::string& key, uint64_t frame);
    // Takes ownership of `sdl` (may be nullptr for headless entries) and
    // evicts older textures if over budget.
    bool Has(const std::string& key) const { return index_.count(key) != 0; }
    const Texture* Insert(const std::string& key, Texture texture, uint64_t frame);
    void Clear();
    // Where textures placed on atlas pages are given back (it must outlive the store's entries).
    void SetAtlas(TextureAtlas* atlas) { atlas_ = atlas; }

    size_t BytesUsed() const { return bytesUsed_; }
    size_t Count() const { return entries_.size(); }
    size_t BudgetBytes() const { return budgetBytes_; }

private:
    struct Entry {
        std::string key;
        Texture texture;
        size_t bytes = 0;
        uint64_t lastUsedFrame = 0;
    };
    using List = std::list<Entry>;  // most recently used first

    void EvictOverBudget(uint64_t frame);
    void Destroy(Entry& entry);

    TextureAtlas* atlas_ = nullptr;
    size_t budgetBytes_;
    size_t bytesUsed_ = 0;
    List entries_;
    std::unordered_map<std::string, List::iterator> index_;
};

}  // namespace eng
