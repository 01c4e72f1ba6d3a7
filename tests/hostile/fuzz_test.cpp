// Every reader gets damaged copies of its real files. After a crash the copy is still there: it is the file "input"
// beside the workspace, in the newest temporary directory named enginecalc-*.
#include <unistd.h>

#include "apps/plotex/diagram_file.hpp"
#include "apps/print/page_template.hpp"
#include "kit/workfile/data_key.hpp"
#include "kit/workfile/templates.hpp"
#include "platform/bytes.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "tests/hostile/fuzz_targets.hpp"
#include "tests/hostile/mutation.hpp"
#include "tests/hostile/sample_tables.hpp"
#include "tests/hostile/thoroughness.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

using Files = std::vector<std::string>;
using Target = void (*)(std::string_view);

Files files_in(const std::string& directory, std::string_view extension) {
    Files files;
    for (const std::string& name : list_directory(directory)) {
        // The order of list_directory is kept, and the first match matters: fuzz requires that
        // seed to be accepted undamaged.
        if (name.ends_with(extension)) files.push_back(read_required_file(directory + '/' + name));
    }
    return files;
}

std::string read_joined(std::string_view first, std::string_view second) {
    return joined_files(read_required_file(first), read_required_file(second));
}

/// False if the reader refuses the input.
bool accepts(Target target, const std::string& input) {
    constexpr unsigned seconds_of_a_hang = 120;
    // Written before the reader runs, because a crash or the alarm ends the process with no chance
    // to save anything afterwards.
    replace_file("../input", input);
    // Each call restarts the countdown, so the limit holds for one input and not for the whole
    // test. Nothing handles SIGALRM here, so a hang ends the process.
    alarm(seconds_of_a_hang);
    try {
        target(input);
        return true;
    } catch (const Failure& failure) {
        EXPECT_STRNE(failure.what(), "");
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    return false;
}

struct Fuzz : ::testing::Test {
    // The last input leaves its alarm pending, which would otherwise kill whatever test runs next
    // in this process.
    ~Fuzz() override { alarm(0); }

    /// Inputs that the reader accepts are damaged further, so that faults which need several changes are reached.
    static void fuzz(Target target, const Files& seeds, int usual_runs) {
        ASSERT_FALSE(seeds.empty());
        // If even the undamaged file were refused, the runs would test little beyond that refusal.
        // The other seeds are not checked.
        ASSERT_TRUE(accepts(target, seeds.front()));
        Files survivors(32, seeds.front());
        Dice dice;
        int accepted = 0;
        const int runs = usual_runs * thoroughness();
        for (int run = 0; run < runs; ++run) {
            std::string input = dice.pick(dice.one_in(3) ? seeds : survivors);
            for (int changes = 1 + dice.below(3); changes > 0; --changes) mutate(input, dice.pick(seeds), dice);
            // The 32 survivors form a ring: the first accepted input goes to slot 1, the 32nd to
            // slot 0, and the 33rd overwrites slot 1 again.
            if (accepts(target, input)) survivors[++accepted % survivors.size()] = input;
            // The loop stops at the first failure, so that "../input" still holds the input that
            // caused it.
            ASSERT_FALSE(HasFailure()) << "run " << run << ": " << ::testing::PrintToString(input);
        }
        std::printf("%d inputs, %d accepted\n", runs, accepted);
    }

    Workspace workspace;
};

TEST_F(Fuzz, Project) {
    workspace.calculate({"techspec"});
    const DataKey key = DataKey::current();
    fuzz(fuzz_project, {read_joined(key.fileconf(), key.filework())}, 500);
}

TEST_F(Fuzz, Templates) {
    fuzz(fuzz_templates, {read_joined(filestartconf, filestartwork)}, 50);
}

TEST_F(Fuzz, InputFile) {
    const std::string engine = read_required_file("engines/diesel-v8.txt");
    // Cuts the engine file at the first line end from byte 2000 on, so the seed has no half line;
    // without such a line end, npos keeps the whole file.
    fuzz(fuzz_input_file, {engine.substr(0, engine.find('\n', 2000)), "NPAGE 7\nCD0003 0,5 # oil\n"}, 300);
}

TEST_F(Fuzz, ViewerMenu) {
    fuzz(fuzz_viewer_menu, files_in("menu", ".cfg"), 500);
}

TEST_F(Fuzz, PrinterMenu) {
    fuzz(fuzz_printer_menu, files_in("print", ".cfg"), 500);
}

TEST_F(Fuzz, ResultTable) {
    workspace.calculate_all();
    fuzz(fuzz_result_table, files_in("result", ".res"), 100);
}

TEST_F(Fuzz, SeriesSearch) {
    workspace.calculate({"techspec", "thermal 5", "speedchar"});
    Files tables = files_in("result", ".res");
    // Few real tables have a block of the form that is searched for.
    tables.emplace(tables.begin(), "│ a │ P, 1 │\n│ 1   2.5  │\n│ 2 │ -3   │\n│ 4 │ 1e3  │\n└"_cp);
    for (const std::string& name : list_directory("result")) remove_file("result/" + name);
    fuzz(fuzz_series_search, tables, 100);
}

TEST_F(Fuzz, DiagramFile) {
    workspace.calculate_all();
    const std::string file = read_required_file(plotex::diagram_file);
    Files records;
    // Steps by whole records, so each seed starts at a record; substr shortens the last ones where
    // the file ends.
    for (std::size_t at = 0; at < file.size(); at += plotex::record_size) {
        // The start of the next record keeps this one whole when bytes are lost.
        records.push_back(file.substr(at, plotex::record_size + 600));
    }
    fuzz(fuzz_diagram_file, records, 100);
}

TEST_F(Fuzz, HelpIndex) {
    fuzz(fuzz_help, {read_joined("help/shell.cmd", "help/shell.txt"), read_joined("help/print.cmd", "help/print.txt")},
         200);
}

TEST_F(Fuzz, PageTemplate) {
    fuzz(fuzz_page_template, {read_required_file(printing::page_template_file)}, 200);
}

TEST_F(Fuzz, InputTables) {
    std::string memory(3500, '\0');
    // The argument is evaluated first: the tables are laid out within the 3500 bytes, and only
    // then does the string grow by the pointer to their list.
    append_bytes(memory, add_sample_tables(memory).list);
    fuzz(fuzz_input_tables, {memory}, 500);
}

}  // namespace
}  // namespace enginecalc::test
