#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace eng {

class AssetLibrary;
class Button;

// Keys that press on-screen buttons by name. The mapping comes from
// content/settings/keys.json, SDL key names to button names:
//   {"E": "interact", "Space": "interact", "Escape": "settings"}
// A button answers to a name through its `shortcut` field.
class KeyButtons {
public:
    // Replaces the mapping with the file's. A missing or unreadable file
    // leaves no mapping, an unknown key or a bad name skips that entry;
    // each is logged once, naming the file and the entry.
    void Load(AssetLibrary& assets);
    bool loaded() const { return loaded_; }

    void Map(SDL_Scancode key, std::string buttonName);
    // The button name a key presses; nullptr if none.
    const std::string* NameFor(SDL_Scancode key) const;

    // The topmost button of that name that is visible (on an active object
    // of a live canvas, not faded out entirely, not made see-through by a
    // CanvasGroup) and interactable; nullptr if none.
    static Button* Find(const std::string& name);
    // Gives that button a whole press (down, up, click). False if none.
    static bool Press(const std::string& name);

private:
    std::unordered_map<int, std::string> names_;  // by scancode
    bool loaded_ = false;
};

}  // namespace eng
