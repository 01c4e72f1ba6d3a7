// A workspace that others have tampered with, or that a program killed or a full disk has left: nothing is written
// outside it, nothing is silently reset, and every refusal names the file.
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apps/plotex/series.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/text.hpp"
#include "tests/hostile/bad_disk.hpp"
#include "tests/hostile/dice.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::IsEmpty;

const std::string directory_file = "workfile/demofile.cfg";
const std::string value_file = "workfile/demofile.dat";

pid_t last_process_id() {
    std::ifstream last("/proc/sys/kernel/ns_last_pid");
    pid_t id = 0;
    last >> id;
    return id;
}

/// A hash of the project's value file and of every table, by name; the directory file is left to the caller.
std::map<std::string, std::size_t> project_and_tables() {
    std::map<std::string, std::size_t> files;
    for (const std::string& name : list_directory("result"))
        files[name] = std::hash<std::string>{}(read_required_file("result/" + name));
    files[value_file] = std::hash<std::string>{}(read_required_file(value_file));
    return files;
}

TEST(PlantedLinks, AtTheNextProcessIdsLeadNowhere) {
    constexpr int planted_ids = 1000;
    const Workspace workspace;
    workspace.calculate({"techspec"});
    const std::string table = workspace.table("AB");
    replace_file("../outside", "untouched");

    const pid_t last = last_process_id();
    const char* targets[] = {"result/demoAB.res", "workfile/workmoni.dat", "help/print.cmd", "list/dump.txt"};
    for (const std::string target : targets) {
        for (pid_t id = last + 1; id <= last + planted_ids; ++id) {
            const std::string beside = target + '.' + std::to_string(id) + '~';
            fs::create_symlink(id % 2 == 0 ? fs::absolute("../outside") : fs::absolute("../made"), beside);
        }
    }
    workspace.calculate({"techspec"});
    const std::pair<const char*, int> writers[] = {
        {"enginecalc use demo", 0}, {"helpindex help/print", 0}, {"arraydump PIN101 PIN101 list/dump.txt", 1}};
    for (const auto& [command, normal_exit] : writers) {
        const auto words = split_words(command);
        EXPECT_EQ(workspace.run(words.front(), Arguments(words.begin() + 1, words.end())).exit_code, normal_exit)
            << command;
    }

    EXPECT_EQ(read_file("../outside"), "untouched");
    EXPECT_FALSE(fs::exists("../made"));
    EXPECT_EQ(workspace.table("AB"), table);
    EXPECT_EQ(read_file("workfile/workmoni.dat"), "demo");
    for (const std::string target : targets) EXPECT_FALSE(fs::is_symlink(target)) << target;
}

TEST(StaleBesideFiles, AreNoTablesToThePlotter) {
    const Workspace workspace;
    const std::string_view table = "┌───┬─────┐\n│ n │ Qx  │\n├───┼─────┤\n│ 1 │ -2.5│\n│ 2 │ 4   │\n└───┴─────┘\n"_cp;
    const pid_t killed = [] {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }();
    replace_file("result/demozz.res." + std::to_string(killed) + '~', table);
    const auto found = [] {
        plotex::MyDiagram diagram;
        diagram.series[1].VariableName = "Qx";
        return !plotex::MakeData(diagram, DataKey::current())[1].empty();
    };
    EXPECT_FALSE(found());
    replace_file("result/demozz.res", table);
    EXPECT_TRUE(found());
}

/// A calculated project whose directory file is damaged in each way in turn.
class DamagedIndex : public ::testing::Test {
protected:
    DamagedIndex() {
        workspace.calculate_all();
        directory = read_required_file(directory_file);
        before = project_and_tables();
        figures = workspace.run("enginecalc", {"get", "AB0019"}).output;
    }

    /// Every program that uses the project refuses it, names the file that is damaged, and changes nothing.
    void expect_refused(const std::string& damaged_file) {
        const auto size = fs::file_size(directory_file);
        for (const char* command :
             {"enginecalc calc", "enginecalc get AB0019", "enginecalc set AB0016 100", "enginecalc use demo"}) {
            EXPECT_THAT(workspace.refusal(command), AllOf(HasSubstr(damaged_file), HasSubstr("поврежден"))) << command;
        }
        EXPECT_EQ(project_and_tables(), before);
        EXPECT_EQ(fs::file_size(directory_file), size);
    }

    Workspace workspace;
    std::string directory;
    std::map<std::string, std::size_t> before;
    std::string figures;
};

TEST_F(DamagedIndex, IsRefusedAndTheProjectReadsBackOnceItIsMended) {
    Dice dice;
    std::string garbage(directory.size(), '\0');
    for (char& c : garbage) c = static_cast<char>(dice.below(256));
    const std::size_t half = directory.size() / 36 * 18;
    const std::pair<std::string, std::string> damages[] = {
        {"cut in half", directory.substr(0, half)},
        {"emptied", ""},
        {"zeroed", std::string(directory.size(), '\0')},
        {"garbage", garbage},
        {"a record renamed", directory.substr(0, 18) +
                                 std::string("AB\0"
                                             "015",
                                             6) +
                                 directory.substr(24)},
        {"a record retyped", directory.substr(0, 24) + 'x' + directory.substr(25)},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        replace_file(directory_file, bytes);
        expect_refused("workfile/demofile.cfg");
    }
    replace_file(directory_file, directory);
    EXPECT_EQ(workspace.run("enginecalc", {"get", "AB0019"}).output, figures);
    EXPECT_EQ(project_and_tables(), before);
}

TEST_F(DamagedIndex, OfAGigabyteIsRefusedBeforeItIsRead) {
    // Sparse: it takes no room on the disk, and is never read, since its size alone rules it out.
    std::filesystem::resize_file(directory_file, 1'000'000'000);
    expect_refused("workfile/demofile.cfg");
}

TEST_F(DamagedIndex, CutByWholeRecordsIsRefused) {
    // The values of the records cut off are fewer bytes than a curve's, but they are not one identifier's defaults.
    for (const std::size_t records : {40, 300}) {
        SCOPED_TRACE(records);
        replace_file(directory_file, directory.substr(0, directory.size() - 18 * records));
        expect_refused("workfile/demofile.cfg");
    }
}

TEST_F(DamagedIndex, IsRefusedWhenTheValueFileHoldsMoreThanOneInterruptedAddition) {
    const std::string values = read_required_file(value_file);
    replace_file(value_file, values + std::string(70'000, '\0'));
    before = project_and_tables();
    expect_refused("workfile/demofile.cfg");
}

/// Runs a command with the directory on a disk of its own that is full; false where no disk can be made.
bool run_with_full_directory(const std::string& directory, const std::string& command, Outcome& outcome) {
    constexpr int no_disk = 99;
    const std::string log = fs::absolute("../output");
    const pid_t child = fork();
    if (child == 0) {
        // The disk exists only in this process and its children, and goes with them.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") != 0) {
            _exit(no_disk);
        }
        const std::string filler = directory + "/filler";
        std::ofstream(filler) << std::string(1 << 20, 'x');
        const auto output = File::open(log, File::Mode::overwrite);
        const auto words = split_words(command);
        _exit(Child(program(words.front()), Arguments(words.begin() + 1, words.end()), {.output = &output.value()})
                  .wait());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WEXITSTATUS(status) == no_disk) return false;
    outcome = {WEXITSTATUS(status), read_file(log).value_or("")};
    return true;
}

TEST(FullDisk, BeforeATableLeavesTheValuesAsTheyWere) {
    const Workspace workspace;
    workspace.calculate({"techspec", "thermal 5"});
    workspace.set("AB0016", 120);
    const auto before = fingerprints();
    for (const char* command : {"techspec", "thermal 5"}) {
        Outcome outcome;
        if (!run_with_full_directory("result", command, outcome)) GTEST_SKIP() << "no disk of its own can be mounted";
        EXPECT_EQ(outcome.exit_code, 2) << command;
        EXPECT_THAT(outcome.output, HasSubstr("Не удалось записать файл result/demo")) << command;
        EXPECT_EQ(fingerprints(), before) << command;
    }
    workspace.calculate({"techspec"});
    EXPECT_THAT(workspace.table("AB"), HasSubstr("120"));
}

}  // namespace
}  // namespace enginecalc::test
