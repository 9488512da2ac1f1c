#pragma once
// Wiring a scene or the world must provide (a component on the same object, a system of the
// assembled world) is checked once, where it is first taken, and trusted from then on: a missing
// piece is a programmer's mistake, so it stops the program with one line naming it instead of
// being skipped quietly at every use.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace game {

template <class T>
T& wired(T* piece, std::string_view what) {
    if (!piece) {
        std::fprintf(stderr, "lanerunner: not wired: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
    return *piece;
}

} // namespace game
