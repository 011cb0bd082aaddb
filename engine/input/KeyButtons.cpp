/*
 * Connects keys to on-screen buttons in two steps: a table from scancode to button name, filled by
 * Load or Map, and a search of the live canvases for a button with that name. The search runs anew
 * for each press, so no button pointer is kept between presses.
 */
#include "engine/input/KeyButtons.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {
constexpr const char* kKeysAsset = "settings/keys";
}

// Clears the table and sets loaded_ before anything can fail, so a failed load leaves an empty
// mapping that InputSystem::Run doesn't reload and log each frame.
void KeyButtons::Load(AssetLibrary& assets) {
    names_.clear();
    loaded_ = true;
    const std::string file = assets.PathOf(kKeysAsset, ".json");
    if (!assets.Exists(kKeysAsset, ".json")) {
        Log::Warn(file + " is missing: no key presses a button");
        return;
    }
    Json j;
    try {
        j = assets.ReadJson(kKeysAsset, ".json");
    } catch (const LoadError& e) {
        Log::Warn(std::string(e.what()) + ": no key presses a button");
        return;
    }
    if (!j.is_object()) {
        Log::Warn(file + ": expected {\"KeyName\": \"buttonName\", ...}, found " + JsonKind(j) +
                  ": no key presses a button");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const SDL_Scancode key = SDL_GetScancodeFromName(it.key().c_str());
        if (key == SDL_SCANCODE_UNKNOWN) {
            Log::Warn(file + ": unknown key name \"" + it.key() + "\" (skipped)");
        } else if (!it->is_string() || it->get<std::string>().empty()) {
            Log::Warn(file + ": key \"" + it.key() + "\" needs a button name, found " + JsonKind(*it) + " (skipped)");
        } else {
            Map(key, it->get<std::string>());
        }
    }
}

void KeyButtons::Map(SDL_Scancode key, std::string buttonName) {
    // A later entry for the same key replaces the earlier one, while several keys may share a
    // button name.
    names_[int(key)] = std::move(buttonName);
}

// The pointer leads into the table and is invalid once Load clears it.
const std::string* KeyButtons::NameFor(SDL_Scancode key) const {
    auto it = names_.find(int(key));
    return it == names_.end() ? nullptr : &it->second;
}

Button* KeyButtons::Find(const std::string& name) {
    Button* top = nullptr;
    const Vec2 screen = Canvas::ScreenSize();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        UiTree::Walk(*canvas, screen, [&](GameObject& object, const UiNode& node) {
            // Leaves the callback for this object only; the search goes on.
            if (node.alpha <= 0 || !node.blocksRaycasts || !node.interactable) return;
            for (const auto& component : object.components()) {
                auto* button = dynamic_cast<Button*>(component.get());
                // Each match overwrites the last. Canvases come in draw order, so a match on a
                // later canvas, drawn above, wins.
                if (button && button->shortcut == name && button->IsInteractable()) top = button;
            }
        });
    }
    return top;
}

bool KeyButtons::Press(const std::string& name) {
    Button* button = Find(name);
    if (button) button->Press();
    return button != nullptr;
}

}  // namespace eng
