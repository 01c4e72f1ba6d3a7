#pragma once

#include <string>
#include <string_view>

#include "tests/hostile/dice.hpp"

namespace enginecalc::test {

/// Damages a file in one random way: as a disk would, as an editor would, or with a piece of `donor`.
void mutate(std::string& bytes, std::string_view donor, Dice& dice);

}  // namespace enginecalc::test
