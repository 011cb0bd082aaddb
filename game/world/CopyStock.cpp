/*
 * Keeps a shelf of ready clones for each template, found by the template's address. Want sets how
 * many copies are still due, BuildOne clones for the first shelf that is short, and Take hands a
 * copy out and lowers the count.
 */
#include "game/world/CopyStock.h"

#include <utility>

#include "engine/scene/SceneLoader.h"

void CopyStock::Want(const eng::GameObject& source, size_t count) {
    Shelf* shelf = Find(source);
    if (!shelf) shelf = &shelves_.emplace_back(Shelf{&source, 0, {}});
    // Replaces the old count, and copies left over count towards it: with 2 ready, wanting 5
    // leaves 3 to build.
    shelf->wanted = count;
    // Room up front, so taking and building never grow the shelf.
    shelf->ready.reserve(count);
}

bool CopyStock::BuildOne() {
    for (Shelf& shelf : shelves_) {
        if (shelf.ready.size() >= shelf.wanted) continue;
        shelf.ready.push_back(eng::SceneLoader::CloneTree(*shelf.source));
        return true;
    }
    return false;
}

std::unique_ptr<eng::GameObject> CopyStock::Take(const eng::GameObject& source) {
    Shelf* shelf = Find(source);
    if (!shelf) return eng::SceneLoader::CloneTree(source);
    // Lowered even when the copy is cloned on the spot, or BuildOne would make one too many. With
    // 3 wanted and 1 ready, a Take leaves 2 wanted and none ready.
    if (shelf->wanted > 0) --shelf->wanted;
    if (shelf->ready.empty()) return eng::SceneLoader::CloneTree(source);
    std::unique_ptr<eng::GameObject> copy = std::move(shelf->ready.back());
    shelf->ready.pop_back();
    return copy;
}

size_t CopyStock::ReadyCount(const eng::GameObject& source) const {
    const Shelf* shelf = Find(source);
    return shelf ? shelf->ready.size() : 0;
}

CopyStock::Shelf* CopyStock::Find(const eng::GameObject& source) {
    // as_const picks the const overload; without it this function would call itself.
    return const_cast<Shelf*>(std::as_const(*this).Find(source));
}

const CopyStock::Shelf* CopyStock::Find(const eng::GameObject& source) const {
    for (const Shelf& shelf : shelves_) {
        // The pointer holds only until Want adds a shelf, which may move them all.
        if (shelf.source == &source) return &shelf;
    }
    return nullptr;
}
