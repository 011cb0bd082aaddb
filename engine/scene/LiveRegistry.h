#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

// The components of each kind that are switched on (between OnEnable and
// OnDisable), in the order they were enabled. The runtime keeps one, so the
// lists come and go with the scenes they list and two runtimes never share one.
class LiveRegistry {
public:
    template <class T>
    std::vector<T*>& Of() {
        const size_t slot = Slot<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        if (!lists_[slot]) {
            lists_[slot] = std::make_unique<List<T>>();
            // Room up front, so switching things on during play does not grow it.
            static_cast<List<T>&>(*lists_[slot]).items.reserve(kReserved);
        }
        return static_cast<List<T>&>(*lists_[slot]).items;
    }
    template <class T>
    void Add(T* item) {
        std::vector<T*>& list = Of<T>();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    void Remove(T* item) {
        std::vector<T*>& list = Of<T>();
        const auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    // What a list reads as where there is no runtime.
    template <class T>
    static const std::vector<T*>& None() {
        static const std::vector<T*> none;
        return none;
    }

private:
    static constexpr size_t kReserved = 64;
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class T>
    struct List final : ListBase {
        std::vector<T*> items;
    };
    // A small number per kind, handed out on first use; only the numbering is shared.
    static size_t NextSlot() {
        static std::atomic<size_t> next{0};
        return next++;
    }
    template <class T>
    static size_t Slot() {
        static const size_t slot = NextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<ListBase>> lists_;
};

}  // namespace eng
