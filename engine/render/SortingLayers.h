#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Sorting layer names in drawing order (first drawn first); a layer's index
// is its place in the list. The list comes from content settings.
class SortingLayers {
public:
    SortingLayers() = default;

    // False and the reason for an empty list, an empty name or a repeated one;
    // the previous layers are kept then.
    bool Assign(const std::vector<std::string>& names, std::string* error);

    // The index of `name`; nullopt and the reason (listing the known names).
    std::optional<int> IndexOf(std::string_view name, std::string* error = nullptr) const;
    const std::string& NameOf(int index) const;

    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace eng
