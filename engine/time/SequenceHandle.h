#pragma once
#include <cstdint>

namespace eng {

// Names one started sequence. Ids are never reused, so a handle kept after
// its sequence finished or was stopped simply reads as not running; the
// default handle names nothing.
struct SequenceHandle {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

}  // namespace eng
