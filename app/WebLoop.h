#pragma once
#include <memory>

#include "engine/core/Math.h"

class GameSession;

// The browser build's main loop: the page's frame callback runs one frame
// (a fixed-step run, several), the services' queue is drained between
// frames, each committed save is copied to the browser's persistent
// storage, and the report goes to the console as one JSON line at the end
// (after the frames asked for, or on the frame of victory when the page
// asks for that).
class WebLoop {
public:
    static void Run(std::unique_ptr<GameSession> session);
    // The browser window's size in CSS pixels; zero outside the browser.
    static eng::Vec2Int PageSize();
    // The size to draw a picture of the requested shape at: the screen's own
    // pixels (the device pixel ratio counted, the phone held in landscape),
    // so art and text are rasterised sharp; the requested size outside the browser.
    static eng::Vec2Int PictureSize(eng::Vec2Int requested);
};
