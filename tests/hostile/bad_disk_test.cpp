// A program that cannot write says so, ends with a failure code and leaves the workspace as it was.
#include "tests/hostile/bad_disk.hpp"

#include <unistd.h>

#include <filesystem>

#include "apps/plotex/diagram_file.hpp"
#include "host/shell/chain.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/text.hpp"
#include "tests/hostile/sample_tables.hpp"
#include "tests/support/fake_lp.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {
namespace {

using enum Key;

/// Takes the message through a pipe, since there is no room for it in a file.
Outcome run_piped(std::string_view command) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    // Both ends are opened anew while the first pair is still open: opening a pipe to read waits
    // until somebody has it open to write, and ends[1] sees to that.
    auto reader = File::open("/proc/self/fd/" + std::to_string(ends[0]), File::Mode::read);
    auto writer = File::open("/proc/self/fd/" + std::to_string(ends[1]), File::Mode::overwrite);
    for (int end : ends) close(end);

    const auto words = split_words(command);
    Child child(program(words.front()), Arguments(words.begin() + 1, words.end()), {.output = &writer.value()});
    // The test has to drop its own writing end, or read_rest would never reach the end of the
    // pipe. Reading comes before the wait because a program that fills the pipe stands still until
    // it is emptied.
    writer.reset();
    const std::string output = reader.value().read_rest(largest_file).value();
    return {child.wait(), output};
}

void expect_cannot_write(const Outcome& outcome) {
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_THAT(outcome.output, ::testing::AnyOf(HasSubstr("Не удалось записать"), HasSubstr("защищен от записи")));
}

enum class Disk { full, read_only };

// Compares the fingerprints of the workspace before and after a program has met the disk named by
// the parameter. The bad disk exists only inside expect_no_change, so a test can prepare and
// calculate freely between its checks.
struct BadDisk : ::testing::TestWithParam<Disk> {
    void SetUp() override {
        if (GetParam() == Disk::read_only && !ReadOnlyWorkspace::is_possible()) GTEST_SKIP() << "root stays root";
    }

    /// `start` runs on the bad disk; so does what it has started while `go_on` runs.
    void expect_no_change(auto start, auto go_on) {
        const auto before = fingerprints();
        std::optional<ReadOnlyWorkspace> read_only;
        std::optional<FullDisk> full;
        if (GetParam() == Disk::read_only) read_only.emplace();
        if (GetParam() == Disk::full) full.emplace();
        start();
        // A started program keeps the limit it inherited, while the test gets its room back for
        // `go_on`. The read-only state stays until the function returns, which does no harm to the
        // comparison, since that only reads.
        full.reset();
        go_on();
        EXPECT_EQ(fingerprints(), before);
    }

    void expect_refusal(const std::string& command) {
        SCOPED_TRACE(command);
        Outcome outcome;
        expect_no_change([&] { outcome = run_piped(command); }, [&] { expect_cannot_write(outcome); });
    }

    /// The keys lead to something that has to be written, unless the program has failed before.
    void expect_refusal_on_screen(std::string_view name, const Arguments& arguments, const std::vector<Key>& keys) {
        SCOPED_TRACE(name);
        ScreenDriver driver;
        add_sample_tables(driver.block().memory);
        const auto shows_failure = [&] { return driver.picture().at({0, 479}) == Colour::red; };
        const auto work = [&] {
            // The red point is looked for before each key, as a key pressed after the failure
            // could dismiss the message. A list of keys may thus be longer than one of the disks
            // needs.
            for (Key key : keys) {
                if (!shows_failure()) driver.press(key);
            }
            EXPECT_TRUE(shows_failure());
            // The shell has no caller to draw over its message, and goes on where it can.
            if (name == "enginecalc") return driver.close_window();
            EXPECT_EQ(driver.exit_code(), std::nullopt) << "the message must stay until it has been read";
            driver.press(space);
            // An empty exit code compares as less than any number, so it fails here too.
            EXPECT_GT(driver.exit_code(), 0);
        };
        expect_no_change([&] { driver.start(name, arguments); }, work);
    }

    Workspace workspace;
    FakeLp lp;
};

// A step of regime 0 or 1 is tried on the bad disk and then calculated on the good one, so that
// later steps find its results. A step of regime 2 is only calculated.
TEST_P(BadDisk, StopsEveryCalculation) {
    for (const shell::Step& step : shell::whole_chain(true)) {
        if (step.regime <= 1) expect_refusal(step.command());
        workspace.calculate({step.command()});
    }
}

TEST_P(BadDisk, StopsTheCommandsAndTools) {
    workspace.calculate({"techspec", "thermal 1"});
    workspace.run("enginecalc", {"new", "next"});
    workspace.run("enginecalc", {"use", "demo"});
    remove_file("help/shell.cmd");
    for (const char* command : {"enginecalc init", "enginecalc new else", "enginecalc use next", "enginecalc calc",
                                "enginecalc load engines/diesel-v8.txt", "enginecalc set CD0003 1",
                                "helpindex help/print", "arraydump PIN101 PIN101 help/print.txt"}) {
        expect_refusal(command);
    }
    // What only reads has nothing to write.
    for (const char* command : {"enginecalc inputs", "enginecalc get BA0069"}) {
        Outcome outcome;
        expect_no_change([&] { outcome = run_piped(command); },
                         [&] { EXPECT_EQ(outcome.exit_code, 0) << command << ": " << outcome.output; });
    }
}

TEST_P(BadDisk, IsReportedOnTheScreen) {
    workspace.calculate({"techspec"});
    // The tables are laid out in a scratch block of the same size, only to learn where their list
    // lies; expect_refusal_on_screen puts the sample tables into the program's own block.
    std::vector<char> memory(sizeof ScreenBlock::memory);
    const std::string tables = far_pointer_text(add_sample_tables(memory).list);

    expect_refusal_on_screen("enginecalc", {}, {down, down, enter, enter});
    expect_refusal_on_screen("kodex", {}, {character_key('x'), enter, tab, enter, enter, enter, enter, enter});
    expect_refusal_on_screen("resview", {"2", "menu\\AB.cfg"}, {enter, enter});
    expect_refusal_on_screen("resprint", {"2", "print\\vyvod.cfg", "0", "result\\****AB.res", "0", "0"}, {enter});
    expect_refusal_on_screen("dataprint", {"2", "print\\dataprint.cfg", tables, tables}, {down, enter});
}

// A failed save does not end the plotter: Escape closes its message, and it runs on until the test
// closes the window.
TEST_P(BadDisk, LetsThePlotterDrawButNotSave) {
    workspace.calculate({"techspec", "thermal 5"});
    ScreenDriver driver;
    const auto draw_and_save = [&] {
        EXPECT_TRUE(driver.shows("Давление в цилиндре"));
        driver.press(f10);
        driver.click_on("Запись");
        EXPECT_TRUE(driver.shows("Ошибка записи файла конфигурации."));
        driver.press(escape);
        EXPECT_FALSE(driver.shows("Сообщение"));
        driver.close_window();
    };
    expect_no_change([&] { driver.start("plotex", {"/mVGA", "/n1"}); }, draw_and_save);
}

// Four tests on two disks make eight, with names such as BadDisk.StopsEveryCalculation/Full.
INSTANTIATE_TEST_SUITE_P(, BadDisk, ::testing::Values(Disk::full, Disk::read_only),
                         [](const auto& disk) { return disk.param == Disk::full ? "Full" : "ReadOnly"; });

TEST(FillingDisk, KeepsTheDiagramsWhenOneCannotBeSaved) {
    const Workspace workspace;
    const auto before = fingerprints();
    const plotex::Complaint complaint = [] {
        // Room for one record and one byte, so a file of two records breaks off inside the second.
        // WriteDiagram runs in the test itself, and the limit ends with the lambda.
        const FullDisk disk(plotex::record_size + 1);
        return plotex::WriteDiagram({.Number = 2});
    }();
    EXPECT_NE(complaint, std::nullopt);
    EXPECT_EQ(fingerprints(), before);
}

TEST(FillingDisk, LeavesAProjectThatGivesTheSameTablesOnceThereIsRoom) {
    const auto tables_after_chain = [](bool interrupted) {
        const Workspace workspace;
        for (const shell::Step& step : shell::whole_chain(false)) {
            // The interrupted run tries each step short of room, ignores the outcome, and then
            // calculates the step again without the limit. The room is worked out anew each time
            // from the present size: 1000 bytes may grow to 1006.
            if (interrupted) {
                // Ends the next addition to the project in the middle of a value.
                const FullDisk disk(std::filesystem::file_size("workfile/demofile.dat") + 6);
                run_piped(step.command());
            }
            workspace.calculate({step.command()});
        }
        auto files = fingerprints();
        // The project's own two files are left out of the comparison. Their names begin with "./"
        // because fingerprints walks the directory ".".
        for (const char* name : {"./workfile/demofile.cfg", "./workfile/demofile.dat"}) files.erase(name);
        return files;
    };
    EXPECT_EQ(tables_after_chain(true), tables_after_chain(false));
}

}  // namespace
}  // namespace enginecalc::test
