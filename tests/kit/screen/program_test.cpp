// What every program of the suite does with "--help", run as a user would run it.
#include <algorithm>
#include <filesystem>
#include <map>

#include "calc/frame/catalogue.hpp"
#include "platform/directories.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"
#include "tests/support/screen_driver.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;
namespace fs = std::filesystem;

/// Every file below the current directory, with its bytes.
std::map<std::string, std::string> every_file() {
    // Keyed by path, so that comparing two maps shows files added, removed or changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) files[entry.path().string()] = read_file(entry.path().string()).value();
    }
    return files;
}

// Counts the bytes that begin a character: in UTF-8 the further bytes of one have the form
// 10xxxxxx. "Код" is 6 bytes but 3 columns. Each character is taken to be one column wide.
std::size_t columns(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

TEST(Programs, SayHowToCallThemAndTouchNothing) {
    const Workspace workspace;
    // Written before the snapshot, so that a program which ended or emptied the begun page would
    // show as a difference.
    replace_file("print/demoprn.prn", "a page begun\r\n");
    const auto before = every_file();
    const std::vector<std::string> programs = list_real_directory(PROGRAM_DIR);
    // Stops the test here when the list is short: an empty one would let the loop below pass
    // without running anything.
    ASSERT_EQ(programs.size(), 33U + 4U + 1U) << "the help viewer is there under two names";

    for (const std::string& name : programs) {
        // The last form asks for help after an ordinary argument, where the program must still not
        // start its work.
        for (const Arguments& arguments : {Arguments{"--help"}, {"-h"}, {"2", "-h"}}) {
            const Outcome outcome = workspace.run(name, arguments);
            EXPECT_EQ(outcome.exit_code, 0) << name;
            EXPECT_EQ(outcome.output, outcome.standard_output) << name << ": nothing on standard error";
            const std::string_view usage = outcome.standard_output;
            const std::string called = name == "help_viewer" ? "help" : name;
            EXPECT_TRUE(usage.starts_with(called)) << name << ": " << usage;
            EXPECT_THAT(usage, HasSubstr("Код завершения")) << name;
            for (std::string_view line : split_lines(usage)) EXPECT_LE(columns(line), 80U) << name << ": " << line;
        }
    }
    EXPECT_EQ(every_file(), before);
}

TEST(Programs, TheShellsHelpListsTheCalculationsThatItRuns) {
    const Workspace workspace;
    const std::string usage = workspace.run("enginecalc", {"--help"}).standard_output;
    for (const Calculation& calculation : calculations) {
        // The line start before the name and the blank after it keep a name from being found
        // inside a longer one.
        EXPECT_THAT(usage, HasSubstr("\n  " + std::string(calculation.name) + ' ')) << calculation.name;
    }
}

TEST(Programs, OutsideAWorkspaceNameTheCommandThatMakesOneAndAskNothing) {
    const Workspace workspace;
    // A fresh directory inside the workspace has no project files of its own, and what a program
    // writes there shows in the listing at the end.
    ASSERT_TRUE(make_directory("elsewhere"));
    ASSERT_TRUE(change_directory("elsewhere"));
    constexpr std::string_view init = "рабочий каталог создает команда enginecalc init\n";

    std::vector<std::pair<std::string, Arguments>> commands = {{"arrayshow", {"AB0016"}},
                                                               {"arraydump", {"AB0016", "AB0017", "out.txt"}}};
    for (const Calculation& calculation : calculations) {
        // A calculation that runs for one regime gets a number, so that the missing workspace is
        // refused and not a missing argument.
        const bool takes_regime = calculation.regimes == Regimes::one_per_run;
        commands.push_back({std::string(calculation.name), takes_regime ? Arguments{"1"} : Arguments{}});
    }
    for (const auto& [name, arguments] : commands) {
        const Outcome outcome = workspace.run(name, arguments);
        EXPECT_EQ(outcome.exit_code, 2) << name;
        EXPECT_THAT(outcome.output, HasSubstr(init)) << name;
    }

    const std::pair<std::string, Arguments> windows[] = {
        {"kodex", {}},
        {"kodex", {"2"}},
        {"plotex", {"/mVGA"}},
        {"resview", {"1", "menu\\results.cfg"}},
        {"resprint", {"1", "print\\vyvod.cfg", "0", "result\\****AB.res", "0", "0"}},
        {"dataprint", {"1", "print\\dataprint.cfg", "0001:0000", "0001:0000"}},
    };
    for (const auto& [name, arguments] : windows) {
        ScreenDriver driver;
        driver.start(name, arguments);
        // A program that waited for a key would have no exit code yet.
        EXPECT_EQ(driver.exit_code(), 2) << name << ": it ends without waiting";
        EXPECT_THAT(driver.output(), HasSubstr(init)) << name;
    }
    EXPECT_THAT(list_directory("."), ::testing::IsEmpty());
    ASSERT_TRUE(change_directory(".."));
}

}  // namespace
}  // namespace enginecalc
