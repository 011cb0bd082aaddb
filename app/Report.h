#pragma once
#include <string>

#include "engine/core/FrameStats.h"
#include "engine/scene/Runtime.h"

// The state a test or bot needs, as one JSON object. With frame statistics,
// also `frameMs` (p50, p99, max of the frames' wall time) and, where frames
// are drawn, `drawCalls` (max).
std::string BuildReport(eng::Runtime& runtime, int framesRun, const eng::FrameStats* frames = nullptr,
                        bool drawn = false);
bool WriteReport(const std::string& path, const std::string& json);
