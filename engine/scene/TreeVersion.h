#pragma once
#include <array>
#include <cstdint>

namespace eng {

class GameObject;

// Two counts that move whenever anything a scene search can see changes.
// `grown` moves when something may have become findable (an object made,
// moved or shown, a component added, a scene loaded), `shrunk` when
// something may have stopped being so (hidden, detached, destroyed,
// unloaded). Searches keep their answer while the counts stand still; an
// answer of none only needs `grown` to stand still. Templates (objects in
// no scene) are never searched, so building them moves neither.
//
// The last growths are remembered with where they happened, so a search can
// look at those places alone instead of walking every tree again.
class TreeVersion {
public:
    // What one growth may have made findable.
    enum class Reach : uint8_t {
        Anything,    // a scene, or a place no longer remembered
        Components,  // the components of `where`
        Subtree,     // `where` and everything under it
    };
    struct Growth {
        uint64_t version = 0;  // the value `grown` took
        const GameObject* where = nullptr;
        Reach reach = Reach::Anything;
    };
    static constexpr uint64_t kRemembered = 256;

    static uint64_t grown() { return grown_; }
    static uint64_t shrunk() { return shrunk_; }
    static void Grew() { Record(nullptr, Reach::Anything); }
    static void GrewAt(const GameObject& where, Reach reach) { Record(&where, reach); }
    static void Shrank() { ++shrunk_; }
    // The growth that moved `grown` to `version`; Anything once forgotten.
    static Growth At(uint64_t version) {
        const Growth& g = growths_[version % kRemembered];
        return g.version == version ? g : Growth{version, nullptr, Reach::Anything};
    }
    // An object going away: its growths stay, as having touched nothing that
    // is left (whatever was under it and lives on was moved out, a growth of its own).
    static void Forget(const GameObject& object);

private:
    static void Record(const GameObject* where, Reach reach) {
        ++grown_;
        growths_[grown_ % kRemembered] = {grown_, where, reach};
    }

    static inline uint64_t grown_ = 1;
    static inline uint64_t shrunk_ = 1;
    static std::array<Growth, kRemembered> growths_;
};

}  // namespace eng
