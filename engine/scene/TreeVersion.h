#pragma once
#include <cstdint>

namespace eng {

// Two counts that move whenever anything a scene search can see changes.
// `grown` moves when something may have become findable (an object made,
// moved or shown, a component added, a scene loaded), `shrunk` when
// something may have stopped being so (hidden, detached, destroyed,
// unloaded). Searches keep their answer while the counts stand still; an
// answer of none only needs `grown` to stand still. Templates (objects in
// no scene) are never searched, so building them moves neither.
class TreeVersion {
public:
    static uint64_t grown() { return grown_; }
    static uint64_t shrunk() { return shrunk_; }
    static void Grew() { ++grown_; }
    static void Shrank() { ++shrunk_; }

private:
    static inline uint64_t grown_ = 1;
    static inline uint64_t shrunk_ = 1;
};

}  // namespace eng
