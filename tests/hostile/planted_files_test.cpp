// A workspace received from elsewhere: links and pipes at the names of the suite's own files, programs named like the
// suite's, files too large to be anything that the suite made. Every program here is the real one.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/directories.hpp"
#include "platform/text.hpp"
#include "tests/support/eventually.hpp"
#include "tests/support/processes.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Not;

const std::string outside = "../outside";

/// What can stand at a file's name in place of the file.
enum class Planted { link_to_a_file, dangling_link, pipe };

void plant(Planted kind, const std::string& at) {
    fs::remove(at);
    switch (kind) {
        case Planted::link_to_a_file: fs::create_symlink(fs::absolute(outside), at); break;
        case Planted::dangling_link: fs::create_symlink(fs::absolute("../created"), at); break;
        case Planted::pipe: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
    }
}

/// Runs a command to its end, which must come within the time that `eventually` allows: nothing may wait on a pipe.
Outcome run_briefly(const std::string& command) {
    const std::string log = fs::absolute("../briefly");
    const auto output = File::open(log, File::Mode::overwrite);
    const auto words = split_words(command);
    Child child(program(words.front()), Arguments(words.begin() + 1, words.end()), {.output = &output.value()});
    if (!eventually([&] { return child.exit_code().has_value(); })) {
        ADD_FAILURE() << command << " is held up";
        child.signal(SIGKILL);
    }
    return {child.wait(), read_file(log).value_or("")};
}

struct Case {
    std::string target;
    std::string command;  ///< replaces the target whole
    int normal_exit;
};

TEST(PlantedAtItsName, AFileWrittenWholeReplacesWhatStandsThereAndNothingOutside) {
    const Workspace workspace;
    const Case cases[] = {
        {"result/demoAB.res", "techspec", 0},
        {"result/demotep5.res", "thermal 5", 1},
        {"list/dump.txt", "arraydump PIN101 PIN101 list/dump.txt", 1},
        {"help/print.cmd", "helpindex help/print", 0},
    };
    workspace.calculate({"techspec", "thermal 5"});
    for (const Planted kind : {Planted::link_to_a_file, Planted::dangling_link, Planted::pipe}) {
        for (const auto& [target, command, normal_exit] : cases) {
            SCOPED_TRACE(target + " " + std::to_string(static_cast<int>(kind)));
            replace_file(outside, "untouched");
            plant(kind, target);
            const Outcome outcome = run_briefly(command);
            EXPECT_EQ(outcome.exit_code, normal_exit) << outcome.output;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(read_file(outside), "untouched");
            EXPECT_FALSE(fs::exists("../created"));
        }
    }
    EXPECT_THAT(workspace.table("tep5"), HasSubstr("Тепловой расчет"));
}

TEST(PlantedAtItsName, AFileUpdatedInPlaceIsRefusedByNameAndNothingOutsideChanges) {
    const Workspace workspace;
    workspace.calculate({"techspec"});
    const std::string key_file = "workfile/workmoni.dat";
    for (const std::string& target :
         {key_file, std::string("workfile/demofile.cfg"), std::string("workfile/demofile.dat")}) {
        const std::string kept = read_required_file(target);
        for (const Planted kind : {Planted::link_to_a_file, Planted::dangling_link, Planted::pipe}) {
            SCOPED_TRACE(target + " " + std::to_string(static_cast<int>(kind)));
            // The outside file holds what the project's file held, so that only its place tells them apart.
            replace_file(outside, kept);
            plant(kind, target);
            for (const char* command : {"enginecalc get AB0019", "enginecalc set AB0016 100", "techspec"}) {
                const Outcome outcome = run_briefly(command);
                EXPECT_EQ(outcome.exit_code, 2) << command;
                EXPECT_THAT(outcome.output, HasSubstr(target)) << command;
            }
            // Choosing a project writes the key file whole, over what stands there; where nothing can be read there,
            // the shell takes the directory for no workspace and says that init makes one, which it does.
            const char* repair = kind == Planted::dangling_link ? "enginecalc init" : "enginecalc use demo";
            if (target == key_file) {
                EXPECT_EQ(run_briefly(repair).exit_code, 0) << repair;
            }
            EXPECT_EQ(read_file(outside), kept);
            EXPECT_FALSE(fs::exists("../created"));
        }
        fs::remove(target);
        replace_file(target, kept);
    }
    EXPECT_EQ(run_briefly("enginecalc get AB0016").exit_code, 0);
    EXPECT_EQ(read_file(key_file), "demo");
}

/// Runs a command in a process whose address space is bounded, where the sanitizers, which reserve far more, allow.
Outcome run_in_bounded_memory(const std::string& command) {
#if defined(__SANITIZE_ADDRESS__)
    return run_briefly(command);
#else
    constexpr rlim_t bound = rlim_t{1} << 30;
    const std::string log = fs::absolute("../bounded");
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{bound, bound};
        setrlimit(RLIMIT_AS, &limit);
        const auto output = File::open(log, File::Mode::overwrite);
        const auto words = split_words(command);
        _exit(Child(program(words.front()), Arguments(words.begin() + 1, words.end()), {.output = &output.value()})
                  .wait());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WEXITSTATUS(status), read_file(log).value_or("")};
#endif
}

TEST(TooLarge, AGigabyteIndexAndValueFileAndEndlessDevicesAreRefusedByNameAtOnce) {
    const Workspace workspace;
    workspace.calculate({"techspec"});
    // Sparse: they take no room on the disk, and a program that read them would run out of its memory.
    fs::resize_file("workfile/demofile.cfg", 1'000'000'000);
    fs::resize_file("workfile/demofile.dat", 1'000'000'000);
    for (const char* command : {"enginecalc get AB0019", "techspec", "enginecalc calc"}) {
        const Outcome outcome = run_in_bounded_memory(command);
        EXPECT_EQ(outcome.exit_code, 2) << command;
        EXPECT_THAT(outcome.output, AllOf(HasSubstr("workfile/demofile.cfg"), HasSubstr("поврежден"))) << command;
        EXPECT_THAT(outcome.output, Not(HasSubstr("bad_alloc"))) << command;
    }

    replace_file("big.txt", "");
    fs::resize_file("big.txt", 1'000'000'000);
    for (const char* command : {"enginecalc load /dev/zero", "enginecalc show /dev/zero", "enginecalc load big.txt",
                                "enginecalc show big.txt"}) {
        const Outcome outcome = run_in_bounded_memory(command);
        EXPECT_EQ(outcome.exit_code, 2) << command;
        EXPECT_THAT(outcome.output, HasSubstr(std::string(split_words(command).back()) + " слишком велик")) << command;
    }
}

TEST(KilledShell, TakesItsCalculationWithItHoweverItIsKilled) {
    const Workspace workspace;
    // A shell started by something that ignores SIGTERM passes that on to what it starts, unless it sees to it.
    for (const bool term_ignored : {false, true}) {
        for (const int number : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
            if (term_ignored && number == SIGTERM) continue;
            SCOPED_TRACE(std::to_string(number) + (term_ignored ? ", SIGTERM ignored" : ""));
            // The calculation waits for the project, which this test holds, so that it is certain to be running.
            auto project = File::open("workfile/demofile.cfg", File::Mode::read);
            ASSERT_TRUE(project && project->lock());
            std::signal(SIGTERM, term_ignored ? SIG_IGN : SIG_DFL);
            Child shell(program("enginecalc"), {"calc", "thermal", "5"});
            std::signal(SIGTERM, SIG_DFL);
            std::vector<pid_t> calculation;
            ASSERT_TRUE(eventually([&] { return (calculation = children_of(shell.process_id())).size() == 1; }));

            shell.signal(number);
            EXPECT_TRUE(eventually([&] { return has_ended(calculation[0]); })) << "thermal outlives the shell";
            project.reset();
            EXPECT_GT(shell.wait(), 128);
        }
    }
    // Nothing holds the project any more.
    EXPECT_EQ(run_briefly("enginecalc get AB0016").exit_code, 0);
}

}  // namespace
}  // namespace enginecalc::test
