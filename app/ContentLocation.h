#pragma once
#include <string>
#include <vector>

// Where the game's content folder is looked for, in order: beside the
// executable, in the installed share folder next to it, and last in the
// source tree the game was built from, so a moved or installed game starts.
std::vector<std::string> ContentCandidates(const std::string& executableDir, const std::string& buildTreeContent);

// The first candidate that holds the game's build settings; the last
// candidate when none does, so the loader names what is missing.
std::string FindContentDir(const std::string& executableDir, const std::string& buildTreeContent);
