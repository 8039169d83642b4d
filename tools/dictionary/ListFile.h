#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dictionary {

// A hand-kept list of words, one per line; blank lines and lines starting with "#" are skipped.
class ListFile {
public:
    struct Line {
        std::string text;
        int number = 0;
    };

    static std::vector<Line> Read(const std::filesystem::path& path);
};

}  // namespace dictionary
