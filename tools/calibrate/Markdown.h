#pragma once

#include <string>
#include <vector>

namespace wordwyrm::calibrate {

// One row of a markdown table.
inline std::string MarkdownRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const std::string& cell : cells) row += " " + cell + " |";
    return row + "\n";
}

}  // namespace wordwyrm::calibrate
