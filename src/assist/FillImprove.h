#pragma once
#include "FillState.h"
#include "FillWords.h"

#include <cstdint>
#include <vector>

// The improving of a fill found: answer by answer it is made commoner.
namespace filltree {

// One answer of a fill while it is improved.
struct Slot {
    int clue;
    std::size_t letter;  // its first letter, 0 for A
    Candidate word;
};

// Most steps the improving takes: the last replacement may pass the total
// by its own steps.
constexpr long kMostImproveSteps = 25000 + 1000;

// Large-neighbourhood improvement: the rarest answer and a few others are
// given back and their letters filled again with commoner words (fitting:
// the words per first letter); a change is kept when the fill as a whole
// costs less. Every choice comes from counted rounds and a seeded draw, never
// from the clock; outerLimit is set when the clock or a cancel ended it.
// Gives the steps taken.
long improve(std::vector<Slot>& fill, const std::vector<std::vector<Candidate>>& fitting, Limits& limits,
             bool& outerLimit, std::uint32_t seed);

} // namespace filltree
