#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wordwyrm {

// A chain spelled on the keyboard. Every typed letter extends the chain to a neighbouring tile
// holding that letter (the first to any tile), and all the ways of doing so are kept in mind, so a
// typed word is found if any path of neighbouring tiles spells it. Paths that end on the same tile
// through the same tiles go on alike, so each is kept once: what is held stays small however many
// tiles share a letter.
class TypedChain {
public:
    using Cell = std::pair<int, int>;  // column, row
    // The letter of the tile at a cell, upper case; anything else ("#", "") takes no letter.
    using Letters = std::function<std::string(int column, int row)>;

    TypedChain(int columns, int rows) : columns_(columns), rows_(rows) {}

    // Extends the chain by `letter` ('A' to 'Z'); false, changing nothing, when no path can.
    bool Type(char letter, const Letters& letters);
    // Takes the last letter back; false when nothing was typed.
    bool Back();
    void Clear() { steps_.clear(); }
    bool Empty() const { return steps_.empty(); }
    std::string Typed() const;
    // The path shown for what was typed: the first one found, which is the path shown before
    // extended wherever that can be. Empty when nothing was typed.
    std::vector<Cell> Best() const;
    // How many distinct ways (last tile and tiles used) are held after the last letter.
    std::size_t Ways() const { return steps_.empty() ? 0 : steps_.back().ways.size(); }

private:
    struct Way {
        std::uint32_t used = 0;  // one bit per cell
        int cell = 0;            // column * rows + row
        int from = -1;           // index of the way one letter back
    };
    struct Step {
        char letter = 0;
        std::vector<Way> ways;
    };

    int columns_;
    int rows_;
    std::vector<Step> steps_;
};

}  // namespace wordwyrm
