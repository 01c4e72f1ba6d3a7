// chain_bench PROGRAMS EMPTY WORKSPACE: times `enginecalc calc` against starting as many empty programs.
// `ninja -C build bench` runs it.
#include <sys/resource.h>

#include <chrono>

#include "host/shell/chain.hpp"
#include "kit/screen/program.hpp"
#include "platform/console.hpp"
#include "platform/failure.hpp"
#include "platform/format.hpp"

namespace enginecalc {
namespace {

constexpr int rounds = 31;

double milliseconds_of(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// Of all the programs that have ended so far.
double largest_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

int chain_bench(const Arguments& arguments) {
    const std::string shell = arguments.at(0) + "/enginecalc";
    const std::string& empty_program = arguments.at(1);
    const File nowhere = File::open("/dev/null", File::Mode::overwrite).value();
    const auto enginecalc = [&](Arguments command) {
        command.insert(command.begin(), {"-C", arguments.at(2)});
        if (Child(shell, command, {.output = &nowhere}).wait() != 0) throw Failure(command[2] + " failed\n");
    };
    const auto start_empty_programs = [&] {
        for (auto left = shell::whole_chain(false).size(); left > 0; --left) Child(empty_program, {}).wait();
    };

    enginecalc({"init"});
    print("engine     first run   later runs   empty programs   ratio   largest program\n");
    for (const std::string key : {"i4", "v8"}) {
        enginecalc({"new", "b-" + key});
        enginecalc({"load", "engines/diesel-" + key + ".txt"});
        const double first = milliseconds_of([&] { enginecalc({"calc"}); });

        // In turns, so that a busy machine slows both alike.
        std::vector<double> chain;
        std::vector<double> floor;
        for (int round = 0; round < rounds; ++round) {
            floor.push_back(milliseconds_of(start_empty_programs));
            chain.push_back(milliseconds_of([&] { enginecalc({"calc"}); }));
        }
        print(format("diesel-%s %7.1f ms %9.1f ms %13.1f ms %7.2f %14.1f MB\n", key, first, median(chain),
                     median(floor), median(chain) / median(floor), largest_megabytes()));
    }
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "chain_bench", enginecalc::chain_bench);
}
