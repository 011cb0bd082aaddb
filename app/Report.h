#pragma once
#include <string>

#include "engine/scene/Runtime.h"

// The state a test or bot needs, as one JSON object.
std::string BuildReport(eng::Runtime& runtime, int framesRun);
bool WriteReport(const std::string& path, const std::string& json);
