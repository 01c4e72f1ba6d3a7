// chain_bench PROGRAMS EMPTY WORKSPACE: times `enginecalc calc` against starting as many empty programs as the chain
// starts, the shell included, and against as many runs of the calculation that computes least, which shows what
// opening the project, reading its directory and writing a table cost every calculation. `ninja -C build bench` runs
// it.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "calc/frame/catalogue.hpp"
#include "host/shell/chain.hpp"
#include "kit/screen/program.hpp"
#include "platform/console.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"

namespace enginecalc {
namespace {

constexpr int rounds = 31;

/// Of all the programs that have ended so far.
rusage children_usage() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double milliseconds_of(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

double processor_milliseconds() {
    const rusage usage = children_usage();
    return milliseconds_of(usage.ru_utime) + milliseconds_of(usage.ru_stime);
}

/// A page's first touch costs as much as thousands of instructions, so the benchmark counts them too.
double page_faults() {
    return static_cast<double>(children_usage().ru_minflt);
}

/// The time that `work` takes, and the processor time and page faults of the programs that it starts, `programs` of
/// them.
struct Timing {
    double elapsed = 0;
    double processor_per_program = 0;
    double faults_per_program = 0;
};

Timing timing_of(const auto& work, std::size_t programs) {
    const double processor_before = processor_milliseconds();
    const double faults_before = page_faults();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {elapsed, (processor_milliseconds() - processor_before) / programs,
            (page_faults() - faults_before) / programs};
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double largest_megabytes() {
    return children_usage().ru_maxrss / 1024.0;
}

int chain_bench(const Arguments& arguments) {
    const std::string shell = arguments.at(0) + "/enginecalc";
    const Calculation& cheapest = *std::ranges::find(calculations, "techspec", &Calculation::name);
    const std::string cheapest_program = arguments.at(0) + "/" + std::string(cheapest.name);
    const std::string& empty_program = arguments.at(1);
    const File nowhere = File::open("/dev/null", File::Mode::overwrite).value();
    const auto enginecalc = [&](Arguments command) {
        command.insert(command.begin(), {"-C", "."});
        if (Child(shell, command, {.output = &nowhere}).wait() != 0) throw Failure(command[2] + " failed\n");
    };
    const std::size_t programs = shell::whole_chain(false).size() + 1;
    const auto start_empty_programs = [&] {
        for (auto left = programs; left > 0; --left) Child(empty_program, {}).wait();
    };
    const auto run_cheapest = [&] {
        for (auto left = programs; left > 0; --left) {
            if (Child(cheapest_program, {}, {.output = &nowhere}).wait() != cheapest.exit_code) {
                throw Failure("techspec failed\n");
            }
        }
    };

    std::filesystem::create_directories(arguments.at(2));
    if (chdir(arguments.at(2).c_str()) != 0) throw Failure("no workspace " + arguments.at(2) + "\n");
    enginecalc({"init"});
    print(
        format("Medians of %d runs; processor time and page faults per program, the shell included, of %d programs.\n",
               rounds, static_cast<int>(programs)));
    print("techspec alone: the calculation that computes least, started as many times.\n");
    print(
        "engine     first run   later runs   empty programs   ratio   techspec alone   ratio   processor: suite   "
        "empty   faults: suite  empty   largest program\n");
    for (const std::string key : {"i4", "v8"}) {
        enginecalc({"new", "b-" + key});
        enginecalc({"load", "engines/diesel-" + key + ".txt"});
        const double first = timing_of([&] { enginecalc({"calc"}); }, programs).elapsed;

        // In turns, so that a busy machine slows both alike.
        std::vector<double> chain;
        std::vector<double> floor;
        std::vector<double> least;
        std::vector<double> chain_processor;
        std::vector<double> floor_processor;
        std::vector<double> chain_faults;
        std::vector<double> floor_faults;
        for (int round = 0; round < rounds; ++round) {
            const Timing empty = timing_of(start_empty_programs, programs);
            const Timing suite = timing_of([&] { enginecalc({"calc"}); }, programs);
            least.push_back(timing_of(run_cheapest, programs).elapsed);
            floor.push_back(empty.elapsed);
            floor_processor.push_back(empty.processor_per_program);
            chain.push_back(suite.elapsed);
            chain_processor.push_back(suite.processor_per_program);
            floor_faults.push_back(empty.faults_per_program);
            chain_faults.push_back(suite.faults_per_program);
        }
        print(format("diesel-%s %7.1f ms %9.1f ms %13.1f ms %7.2f %13.1f ms %7.2f", key, first, median(chain),
                     median(floor), median(chain) / median(floor), median(least), median(least) / median(floor)));
        print(format(" %15.2f ms %5.2f ms %12.0f %6.0f %13.1f MB\n", median(chain_processor), median(floor_processor),
                     median(chain_faults), median(floor_faults), largest_megabytes()));
    }
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "chain_bench", enginecalc::chain_bench);
}
