// Checks a content folder (see CheckContent) and prints each problem.
// Exit status 0 when all is well, 1 otherwise.
#include <cstdio>

#include "app/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: validate_content CONTENT_DIR\n");
        return 2;
    }
    const ContentCheckResult result = CheckContent(argv[1]);
    for (const auto& problem : result.problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("content: %d files checked, %d with problems\n", result.files, result.failedFiles);
    return result.failedFiles == 0 ? 0 : 1;
}
