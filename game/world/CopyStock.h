#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

// Copies of templates made ahead of need. A run builds its rooms group by
// group as the character reaches them; cloning a room then is hundreds of
// allocations inside one frame. The stock clones them one per frame while
// the run plays, and a copy left over when a run ends serves the next run.
class CopyStock {
public:
    // How many copies of `source` will still be taken; asked for in the order
    // they should be built. The template must outlive the stock.
    void Want(const eng::GameObject& source, size_t count);
    // Builds one copy still wanted, the earliest asked for first; false when
    // nothing is missing.
    bool BuildOne();
    // A detached copy of `source`: one built ahead if any, else one cloned now.
    std::unique_ptr<eng::GameObject> Take(const eng::GameObject& source);

    size_t ReadyCount(const eng::GameObject& source) const;

private:
    struct Shelf {
        const eng::GameObject* source = nullptr;
        size_t wanted = 0;
        std::vector<std::unique_ptr<eng::GameObject>> ready;
    };
    Shelf* Find(const eng::GameObject& source);
    const Shelf* Find(const eng::GameObject& source) const;

    std::vector<Shelf> shelves_;
};
