/*
 * Holds the ordered list of layer names and translates between a name and its index, replacing the
 * list only after the whole new one has passed its checks.
 */
#include "engine/render/SortingLayers.h"

namespace eng {

bool SortingLayers::Assign(const std::vector<std::string>& names, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (names.empty()) return fail("the sorting layer list is empty");
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) return fail("sorting layer " + std::to_string(i) + " has no name");
        // Each name is compared with the earlier ones only, which covers every pair once.
        for (size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) return fail("sorting layer '" + names[i] + "' is listed twice");
    }
    names_ = names;
    return true;
}

std::optional<int> SortingLayers::IndexOf(std::string_view name, std::string* error) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return int(i);
    if (error) {
        std::string known;
        for (const std::string& n : names_)
            known += (known.empty() ? "" : ", ") + n;
        *error = "unknown sorting layer '" + std::string(name) + "' (known: " + (known.empty() ? "none" : known) + ")";
    }
    return std::nullopt;
}

// An index outside the list, negative included, gives a shared empty string. A reference to a real
// name should not be held across a later Assign, which rewrites the list.
const std::string& SortingLayers::NameOf(int index) const {
    static const std::string kNone;
    if (index < 0 || size_t(index) >= names_.size()) return kNone;
    return names_[size_t(index)];
}

}  // namespace eng
