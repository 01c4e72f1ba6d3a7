// Sets each input in turn to values that no engine has, and runs the programs that depend on it.
//
// A plain run tries a seeded share. ENGINECALC_THOROUGH=200 makes that the whole sweep; ENGINECALC_SHARD=2/4 leaves
// three quarters of it to other processes.
#include <random>

#include "kit/workfile/input_file.hpp"
#include "kit/workfile/patterns.hpp"
#include "platform/text.hpp"
#include "tests/hostile/thoroughness.hpp"
#include "tests/hostile/trial_bench.hpp"

namespace enginecalc::test {
namespace {

constexpr float hostile_values[] = {0, -1, 1e-20F, 99, 1e9F, -1e9F};
constexpr std::size_t trials_in_a_plain_run = 30;

struct Setting {
    std::string_view patterns;
    float value;
};

struct Design {
    const char* name;
    const char* engine;
    bool with_indicator;
    std::vector<Setting> settings;
};

/// The V8 variants switch on the branches that the default engine leaves out, and with them their inputs.
const Design designs[] = {
    {"Default", "diesel-i4", false},
    {"DefaultWithIndicator", "diesel-i4", true},
    {"V8WithRandomStudies",
     "diesel-v8",
     false,
     {{"EPS001 ALF00{1,2} DA0161", 2},
      {"PRO{1..6}01", 1},
      {"HA0010", 30},                  // split crankpins
      {"HU01{00,10} HU01{05,15}", 1},  // balancer shafts
      {"HU01{06,16}", -1},
      {"HU01{0,1}{1..4}", 60},
      {"HA0004 HA0008 EA0003 EA0010 GAA000 DA000{5,6}", 1},  // the other choice of each part
      {"HA0006 HA0009 HB0032 EA000{6,8} DA0004", 2},
      {"DA0007 GAC001", 0},
      {"HB0004 HB0012", 30}}},
    {"PetrolV8WithGivenValues",
     "diesel-v8",
     true,
     {{"AA0001 EPS001 ALF001 PRO{1..6}01", 1},
      {"PRO{1..6}02 HU0003", 2},
      {"DA0161 HA000{8,9}", 3},
      {"DT00{01..08,21..28,41..48}", 0.5F},
      {"HM0002", 90},
      {"HM0003", 270},
      {"HM0004", 180},
      {"HU0001", 4},  // given counterweights
      {"HU00{11..18} HU009{0,4}", 2},
      {"HU00{31..38}", 70},
      {"HU00{51..58}", 30},
      {"HU00{71..78}", 180},
      {"GAA002", 1024},                  // antifreeze
      {"AB0013 BA0{0..3,5}98", 0.9F}}},  // a rich mixture
};

void PrintTo(const Design& design, std::ostream* stream) {
    *stream << design.name;
}

struct Trial {
    Identifier input;
    float value;
};

std::vector<Trial> shuffled_trials(const Design& design) {
    std::vector<Trial> trials;
    for (const Assignment& input : read_input_file("engines/" + std::string(design.engine) + ".txt")) {
        for (float value : hostile_values) trials.push_back({input.id, value});
    }
    std::ranges::shuffle(trials, std::mt19937(design.settings.size() + design.with_indicator));
    return trials;
}

bool is_in_this_shard(std::size_t trial) {
    std::size_t shard = 1, shards = 1;
    if (const char* text = std::getenv("ENGINECALC_SHARD")) std::sscanf(text, "%zu/%zu", &shard, &shards);
    return trial % shards + 1 == shard;
}

class InputSweep : public ::testing::TestWithParam<Design> {};

TEST_P(InputSweep, EveryRunEndsNormallyOrWithAMessage) {
    const Design& design = GetParam();
    const Workspace workspace;
    workspace.load_engine(design.engine);
    for (const auto& [patterns, value] : design.settings) {
        for (Identifier id : expand_patterns(patterns)) workspace.set(id, value);
    }
    TrialBench bench(workspace, shell::whole_chain(design.with_indicator));
    ASSERT_FALSE(HasFailure()) << "the design itself must calculate";

    const std::vector<Trial> trials = shuffled_trials(design);
    for (std::size_t n = 0; n < std::min(trials.size(), trials_in_a_plain_run * thoroughness()); ++n) {
        if (!is_in_this_shard(n)) continue;
        const auto [input, value] = trials[n];
        const std::string faults = bench.faults_with(input, value);
        EXPECT_TRUE(faults.empty()) << input.utf8() << " = " << number_text(value) << '\n' << faults;
    }
    std::printf("%d runs, %d of them refused\n", bench.runs(), bench.refusals());
}

INSTANTIATE_TEST_SUITE_P(Engines, InputSweep, ::testing::ValuesIn(designs), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace enginecalc::test
