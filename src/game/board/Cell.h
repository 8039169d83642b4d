#pragma once

namespace wordwyrm {

// The board is four upright lines of four cells.
constexpr int kBoardLines = 4;
constexpr int kLineCells = 4;

// A cell: x is the line (0 to 3, left to right), y the place in it (0 at the bottom).
struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The neighbour rule of a chain: the next tile is one of the eight around the last, at most one
// step away along each axis. (The last tile itself also passes; a chain never takes a tile twice.)
// Tiles on the move are compared where they are, exactly: one between two cells touches only
// tiles whole steps away from it.
template <class Number>
constexpr bool Neighbours(Number ax, Number ay, Number bx, Number by) {
    auto near = [](Number a, Number b) { return a == b || a == b - 1 || a == b + 1; };
    return near(ax, bx) && near(ay, by);
}
constexpr bool Neighbours(Cell a, Cell b) { return Neighbours(a.x, a.y, b.x, b.y); }

}  // namespace wordwyrm
