#include "engine/render/TextureStore.h"

#include <SDL.h>

#include "engine/render/TextureAtlas.h"

namespace eng {

TextureStore::TextureStore(size_t budgetBytes) : budgetBytes_(budgetBytes) {}

TextureStore::~TextureStore() {
    Clear();
}

const Texture* TextureStore::Find(const std::string& key, uint64_t frame) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    const List::iterator entry = found->second;
    entry->lastUsedFrame = frame;
    entries_.splice(entries_.begin(), entries_, entry);
    return &entry->texture;
}

const Texture* TextureStore::Insert(const std::string& key, Texture texture, uint64_t frame) {
    const auto existing = index_.find(key);
    if (existing != index_.end()) {
        bytesUsed_ -= existing->second->bytes;
        Destroy(*existing->second);
        entries_.erase(existing->second);
        index_.erase(existing);
    }
    // Headless entries count as if they had pixels, so eviction behaves alike.
    const size_t bytes = size_t(texture.width) * size_t(texture.height) * 4;
    entries_.push_front(Entry{key, texture, bytes, frame});
    index_.emplace(key, entries_.begin());
    bytesUsed_ += bytes;
    EvictOverBudget(frame);
    return &entries_.front().texture;
}

void TextureStore::Clear() {
    for (Entry& entry : entries_)
        Destroy(entry);
    entries_.clear();
    index_.clear();
    bytesUsed_ = 0;
}

void TextureStore::EvictOverBudget(uint64_t frame) {
    while (bytesUsed_ > budgetBytes_ && !entries_.empty()) {
        Entry& oldest = entries_.back();
        // The list is in order of use: if the oldest is in use, all are.
        if (oldest.lastUsedFrame == frame) return;
        bytesUsed_ -= oldest.bytes;
        Destroy(oldest);
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}

void TextureStore::Destroy(Entry& entry) {
    if (entry.texture.atlasPage >= 0) {
        if (atlas_) atlas_->Release(entry.texture.atlasPage);
    } else if (entry.texture.sdl) {
        SDL_DestroyTexture(entry.texture.sdl);
    }
    entry.texture.sdl = nullptr;
}

}  // namespace eng
