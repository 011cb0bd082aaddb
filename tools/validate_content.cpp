// Checks a content folder (see CheckContent) and prints each problem.
// Exit status 0 when all is well, 1 when the content has problems, 2 when the
// command line or the folder itself is wrong.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: validate_content CONTENT_DIR\n");
        return 2;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(argv[1], error);
    if (!std::filesystem::exists(status)) {
        std::fprintf(stderr, "validate_content: %s does not exist\n", argv[1]);
        return 2;
    }
    if (!std::filesystem::is_directory(status)) {
        std::fprintf(stderr, "validate_content: %s is not a folder (expected the content folder)\n", argv[1]);
        return 2;
    }
    const ContentCheckResult result = CheckContent(argv[1]);
    for (const auto& problem : result.problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("content: %d files checked, %d with problems\n", result.files, result.failedFiles);
    return result.failedFiles == 0 ? 0 : 1;
}
