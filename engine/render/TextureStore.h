#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class TextureAtlas;

// Names one texture of a store for as long as it lives; a handle to a
// texture the store has dropped finds nothing (the slot's generation moved
// on), so holders can keep handles across frames and notice eviction.
struct TextureHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no texture
    explicit operator bool() const { return generation != 0; }
};

// Owns textures by key and forgets the least recently used ones once their
// pixels pass a byte budget. A texture used in the current frame is never
// evicted (queued draws still point at it), so the store may run over budget
// for one frame rather than pull a texture from under a draw.
//
// Textures whose holders went (the renderers of a room switched off) are
// given up explicitly: Spare marks them, and TrimSpare destroys the oldest
// marked ones not drawn since, once their pixels pass a smaller budget of
// their own, so stepping back into the last room finds its art still made.
//
// Pointers handed out stay valid until the texture is evicted: keep a
// handle across frames, not a pointer.
class TextureStore {
public:
    // The current room, its neighbours, the character and the interface fit
    // with room to spare; the art of rooms left behind ages out.
    static constexpr size_t kDefaultBudgetBytes = size_t(64) << 20;
    static constexpr size_t kDefaultSpareBudgetBytes = size_t(16) << 20;

    explicit TextureStore(size_t budgetBytes = kDefaultBudgetBytes, size_t spareBudgetBytes = kDefaultSpareBudgetBytes);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // The texture under `key`, marked as used in `frame`; nullptr if absent.
    const Texture* Find(const std::string& key, uint64_t frame);
    // The texture a handle names, marked as used in `frame`; nullptr if it was dropped.
    const Texture* Get(TextureHandle handle, uint64_t frame);
    // The handle of the texture under `key` (empty if absent).
    TextureHandle HandleOf(const std::string& key) const;
    bool Has(const std::string& key) const { return index_.count(key) != 0; }
    // Takes ownership of `texture.sdl` (may be nullptr for headless entries)
    // and evicts older textures if over budget.
    const Texture* Insert(const std::string& key, Texture texture, uint64_t frame);
    // Its holder went: the texture goes at the next TrimSpare that finds it
    // undrawn and the spare budget passed. Drawing it again keeps it.
    void Spare(TextureHandle handle);
    // Destroys spared textures not drawn in `frame`, oldest spared first,
    // until the spared ones are within the spare budget.
    void TrimSpare(uint64_t frame);
    void Clear();
    // Where textures placed on atlas pages are given back (it must outlive the store's entries).
    void SetAtlas(TextureAtlas* atlas) { atlas_ = atlas; }
    void SetBudgets(size_t budgetBytes, size_t spareBudgetBytes);

    size_t BytesUsed() const { return bytesUsed_; }
    size_t SpareBytes() const { return spareBytes_; }
    size_t Count() const { return entries_.size(); }
    size_t BudgetBytes() const { return budgetBytes_; }
    size_t SpareBudgetBytes() const { return spareBudgetBytes_; }

private:
    struct Entry {
        std::string key;
        Texture texture;
        size_t bytes = 0;
        uint64_t lastUsedFrame = 0;
        uint32_t slot = 0;
        bool spare = false;
    };
    using List = std::list<Entry>;  // most recently used first
    struct Slot {
        List::iterator entry;
        uint32_t generation = 0;
        bool live = false;
    };

    Entry* EntryOf(TextureHandle handle);
    void Touch(List::iterator entry, uint64_t frame);
    void EvictOverBudget(uint64_t frame);
    // Destroys the texture and forgets the entry.
    void Erase(List::iterator entry);
    void Destroy(Entry& entry);

    TextureAtlas* atlas_ = nullptr;
    size_t budgetBytes_;
    size_t spareBudgetBytes_;
    size_t bytesUsed_ = 0;
    size_t spareBytes_ = 0;
    List entries_;
    std::unordered_map<std::string, List::iterator> index_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TextureHandle> spared_;  // in the order they were spared
};

}  // namespace eng
