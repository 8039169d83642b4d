/*
 * Spells words over a grid by keeping one layer of partial paths per typed letter. A path holds
 * the set of cells it has used, its last cell and the index of its parent in the layer before.
 * Typing builds a new layer from the last one, and taking a letter back drops a layer. The path to
 * show is read by following the parent indices from the last layer to the first.
 */
#include "TypedChain.h"

#include <unordered_set>

#include "Cell.h"

namespace wordwyrm {

bool TypedChain::Type(char letter, const Letters& letters) {
    const std::string wanted(1, letter);
    auto fits = [&](int cell) { return letters(cell / rows_, cell % rows_) == wanted; };
    Step next{letter, {}};
    if (steps_.empty()) {
        for (int cell = 0; cell < columns_ * rows_; ++cell)
            if (fits(cell)) next.ways.push_back({1u << cell, cell, -1});
    } else {
        // One way per last tile and set of tiles used: the rest of the word cannot tell them apart.
        std::unordered_set<std::uint64_t> seen;
        const std::vector<Way>& ways = steps_.back().ways;
        for (std::size_t i = 0; i < ways.size(); ++i) {
            const int column = ways[i].cell / rows_, row = ways[i].cell % rows_;
            for (int cell = 0; cell < columns_ * rows_; ++cell) {
                // Each cell has one bit of a 32-bit set, so columns times rows must not exceed 32.
                if ((ways[i].used >> cell) & 1u || !Neighbours(column, row, cell / rows_, cell % rows_) || !fits(cell))
                    continue;
                const std::uint32_t used = ways[i].used | (1u << cell);
                // The key packs the used set above the low eight bits and the last cell into them:
                // cells 0 and 1 used, ending on 1, give 0x301. The first way to reach a key keeps
                // its parent; later ones are dropped.
                if (!seen.insert((std::uint64_t{used} << 8) | static_cast<std::uint64_t>(cell)).second) continue;
                next.ways.push_back({used, cell, static_cast<int>(i)});
            }
        }
    }
    // Leaving before the push keeps the chain unchanged on a failed letter, and means that no
    // stored layer is empty, which Best() needs to read way 0.
    if (next.ways.empty()) return false;
    steps_.push_back(std::move(next));
    return true;
}

bool TypedChain::Back() {
    if (steps_.empty()) return false;
    steps_.pop_back();
    return true;
}

std::string TypedChain::Typed() const {
    std::string typed;
    for (const Step& step : steps_) typed += step.letter;
    return typed;
}

std::vector<TypedChain::Cell> TypedChain::Best() const {
    std::vector<Cell> path(steps_.size());
    // Ways are added in the order of their parents, so way 0 descends from the earliest way that
    // could be extended.
    int way = 0;
    for (std::size_t i = steps_.size(); i-- > 0;) {
        const Way& w = steps_[i].ways[static_cast<std::size_t>(way)];
        path[i] = {w.cell / rows_, w.cell % rows_};
        way = w.from;
    }
    return path;
}

}  // namespace wordwyrm
