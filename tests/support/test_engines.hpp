// Engines made for the tests, and calculations that leave regimes out.
#pragma once

#include <ostream>

#include "tests/support/workspace.hpp"

namespace enginecalc::test {

/// A sample engine, with the inputs that its own file in tests/engines changes.
struct TestEngine {
    std::string_view name;    ///< of that file, without ".txt"; the sample itself if it is the sample's name
    std::string_view sample;  ///< "diesel-i4" or "diesel-v8"

    friend void PrintTo(const TestEngine& engine, std::ostream* out) { *out << engine.name; }
};

inline constexpr TestEngine petrol_single{"petrol-single", "diesel-i4"};
inline constexpr TestEngine diesel_i4{"diesel-i4", "diesel-i4"};
inline constexpr TestEngine diesel_v8{"diesel-v8", "diesel-v8"};
inline constexpr TestEngine diesel_v12{"diesel-v12", "diesel-v8"};

void load_engine(const Workspace& workspace, const TestEngine& engine);

/// For parametrised tests: the name without its hyphens.
std::string test_engine_name(const ::testing::TestParamInfo<TestEngine>& engine);

/// Runs every calculation in order, the working process only at the regimes that are not left out, so that these have
/// no pressure curve; with `indicator` the indicator diagram too, whose curves replace those of thermal.
void calculate_leaving_out(const Workspace& workspace, const std::vector<int>& regimes, bool indicator = false);

}  // namespace enginecalc::test
