/*
 * Keeps textures in one list ordered by use, with a key index and a slot table both pointing into
 * it, so a lookup by name and one by handle reach the same entry. Finding or inserting a texture
 * stamps it with the frame and puts it at the front, and inserting then evicts from the back.
 * Textures whose holders let go are trimmed separately, against a smaller budget. Byte totals,
 * slots, index and list must change together, which Erase does for one entry and Clear for the
 * whole store.
 */
#include "engine/render/TextureStore.h"

#include <SDL.h>

#include "engine/render/TextureAtlas.h"

namespace eng {

TextureStore::TextureStore(size_t budgetBytes, size_t spareBudgetBytes)
    : budgetBytes_(budgetBytes), spareBudgetBytes_(spareBudgetBytes) {}

TextureStore::~TextureStore() {
    Clear();
}

void TextureStore::SetBudgets(size_t budgetBytes, size_t spareBudgetBytes) {
    budgetBytes_ = budgetBytes;
    spareBudgetBytes_ = spareBudgetBytes;
}

void TextureStore::Touch(List::iterator entry, uint64_t frame) {
    entry->lastUsedFrame = frame;
    if (entry->spare) {
        // Drawn again (a room switched back on, or another holder): kept.
        entry->spare = false;
        // The handle stays in spared_; the next TrimSpare sees the flag down and drops it.
        spareBytes_ -= entry->bytes;
    }
    // Splicing moves the list node itself, so the iterators in index_ and slots_ and the texture
    // pointers handed out stay valid.
    entries_.splice(entries_.begin(), entries_, entry);
}

const Texture* TextureStore::Find(const std::string& key, uint64_t frame) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    Touch(found->second, frame);
    return &found->second->texture;
}

TextureStore::Entry* TextureStore::EntryOf(TextureHandle handle) {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.slot];
    // A dropped slot keeps its generation until it is reused, so live catches the time between.
    // After reuse the generation differs: handle {3, 1} finds nothing once slot 3 holds generation
    // 2.
    if (!slot.live || slot.generation != handle.generation) return nullptr;
    return &*slot.entry;
}

const Texture* TextureStore::Get(TextureHandle handle, uint64_t frame) {
    if (!EntryOf(handle)) return nullptr;
    const List::iterator entry = slots_[handle.slot].entry;
    Touch(entry, frame);
    return &entry->texture;
}

TextureHandle TextureStore::HandleOf(const std::string& key) const {
    const auto found = index_.find(key);
    if (found == index_.end()) return {};
    const uint32_t slot = found->second->slot;
    return TextureHandle{slot, slots_[slot].generation};
}

const Texture* TextureStore::Insert(const std::string& key, Texture texture, uint64_t frame) {
    const auto existing = index_.find(key);
    // The replaced texture's slot is freed here and taken again just below with a new generation,
    // so handles to the old texture find nothing.
    if (existing != index_.end()) Erase(existing->second);
    uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.push_back(Slot{});
    }
    // Headless entries count as if they had pixels, so eviction behaves alike.
    const size_t bytes = size_t(texture.width) * size_t(texture.height) * 4;
    entries_.push_front(Entry{key, texture, bytes, frame, slot, false});
    index_.emplace(key, entries_.begin());
    Slot& record = slots_[slot];
    record.entry = entries_.begin();
    record.live = true;
    if (++record.generation == 0) record.generation = 1;  // 0 means none
    bytesUsed_ += bytes;
    // The new entry carries this frame's stamp, so eviction stops before it even when it alone
    // passes the budget, and the pointer returned is good.
    EvictOverBudget(frame);
    return &entries_.front().texture;
}

void TextureStore::Spare(TextureHandle handle) {
    Entry* entry = EntryOf(handle);
    if (!entry || entry->spare) return;
    entry->spare = true;
    spareBytes_ += entry->bytes;
    spared_.push_back(handle);
}

// Walks the handles oldest first and packs the kept ones to the front in the same order. With a
// budget of 16 MB and three undrawn spares of 8 MB, the first is erased (24 > 16) and the other
// two stay.
void TextureStore::TrimSpare(uint64_t frame) {
    size_t kept = 0;
    for (size_t i = 0; i < spared_.size(); ++i) {
        const TextureHandle handle = spared_[i];
        Entry* entry = EntryOf(handle);
        if (!entry || !entry->spare) continue;  // gone, or drawn again
        if (entry->lastUsedFrame == frame) {
            // Another holder still draws it.
            entry->spare = false;
            spareBytes_ -= entry->bytes;
            continue;
        }
        if (spareBytes_ > spareBudgetBytes_) {
            Erase(slots_[handle.slot].entry);
            continue;
        }
        spared_[kept++] = handle;
    }
    spared_.resize(kept);
}

void TextureStore::Clear() {
    for (Entry& entry : entries_)
        Destroy(entry);
    entries_.clear();
    index_.clear();
    for (Slot& slot : slots_) {
        // Slots not live are in freeSlots_ already; adding them twice would give one slot to two
        // entries. Generations are left alone, so handles from before the clearing stay dead.
        if (slot.live) freeSlots_.push_back(uint32_t(&slot - slots_.data()));
        slot.live = false;
    }
    spared_.clear();
    bytesUsed_ = 0;
    spareBytes_ = 0;
}

void TextureStore::EvictOverBudget(uint64_t frame) {
    while (bytesUsed_ > budgetBytes_ && !entries_.empty()) {
        // The list is in order of use: if the oldest is in use, all are.
        if (entries_.back().lastUsedFrame == frame) return;
        Erase(std::prev(entries_.end()));
    }
}

void TextureStore::Erase(List::iterator entry) {
    bytesUsed_ -= entry->bytes;
    if (entry->spare) spareBytes_ -= entry->bytes;
    Destroy(*entry);
    Slot& slot = slots_[entry->slot];
    slot.live = false;
    freeSlots_.push_back(entry->slot);
    // The key lives in the entry, so the index is cleared before the list node goes.
    index_.erase(entry->key);
    entries_.erase(entry);
}

void TextureStore::Destroy(Entry& entry) {
    // A picture on an atlas page gives back only its place, not the page's texture.
    if (entry.texture.atlasPage >= 0) {
        if (atlas_) atlas_->Release(entry.texture);
    } else if (entry.texture.sdl) {
        SDL_DestroyTexture(entry.texture.sdl);
    }
    entry.texture.sdl = nullptr;
}

}  // namespace eng
