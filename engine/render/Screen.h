#pragma once

namespace eng {

enum class FullScreenMode { Windowed, ExclusiveFullScreen, FullScreenWindow };

// What the game knows of the display: the drawable size in pixels, and what
// it asked for. The desktop shell turns a requested resolution into the
// window's logical size, and full screen only when the player asked for it.
struct Screen {
    int width = 1600;
    int height = 740;

    int requestedWidth = 0;
    int requestedHeight = 0;
    FullScreenMode requestedMode = FullScreenMode::Windowed;
    int targetFrameRate = -1;

    void SetResolution(int w, int h, FullScreenMode mode) {
        requestedWidth = w;
        requestedHeight = h;
        requestedMode = mode;
    }
};

}  // namespace eng
