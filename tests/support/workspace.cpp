/*
 * Gives a test a project of its own in a temporary directory and runs the built programs there.
 * The constructor makes that directory the current one, so the stores and result files opened here
 * by relative names are the ones that the programs work on. Programs run one at a time through
 * run(), which the helpers for calculations, refusals and engines build on and check by exit code.
 */
#include "tests/support/workspace.hpp"

#include <cstdlib>
#include <filesystem>

#include "calc/frame/catalogue.hpp"
#include "kit/workfile/store.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/text.hpp"

namespace enginecalc::test {
namespace {

namespace fs = std::filesystem;

// "thermal 5" starts the program "thermal" with the argument "5". The command needs at least one
// word, as front() takes the first unasked.
Outcome run_command(const Workspace& workspace, std::string_view command) {
    const auto words = split_words(command);
    return workspace.run(words.front(), Arguments(words.begin() + 1, words.end()));
}

}  // namespace

std::string program(std::string_view name) {
    return PROGRAM_DIR "/" + std::string(name);
}

// The sanitizer options are set before the first program starts, because children inherit them.
// The final 0 of setenv keeps a value that the environment already has.
Workspace::Workspace()
    : previous_directory_(fs::current_path()), root_(fs::temp_directory_path() / "enginecalc-XXXXXX") {
    // A sanitizer's own exit code is 1, which several programs end a normal run with.
    for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) setenv(options, "exitcode=99", 0);
    // What display's libraries leak would otherwise end up among the messages of the program that started it.
    setenv("LSAN_OPTIONS", "suppressions=" SOURCE_DIR "/tests/support/system_leaks.supp:print_suppressions=0", 0);

    // A throw here skips the destructor, which does no harm as the current directory has not
    // changed yet.
    if (mkdtemp(root_.data()) == nullptr) throw std::runtime_error("cannot create " + root_);
    fs::create_directory(root_ + "/workspace");
    fs::current_path(root_ + "/workspace");
    const Outcome init = run("enginecalc", {"init"});
    // EXPECT, because a constructor cannot hold GoogleTest's fatal assertions.
    EXPECT_EQ(init.exit_code, 0) << init.output;
}

Workspace::~Workspace() {
    // The process has to step out before the directory under it is removed.
    fs::current_path(previous_directory_);
    fs::remove_all(root_);
}

// Each stream goes to a file of its own beside the workspace, overwritten by each run and read
// after the program has ended. With "ab" on standard output and "c" on standard error, `output` is
// "abc" and `standard_output` is "ab", whichever came first.
Outcome Workspace::run(std::string_view name, const Arguments& arguments) const {
    const std::string output_log = root_ + "/output", error_log = root_ + "/errors";
    const auto output = File::open(output_log, File::Mode::overwrite);
    const auto errors = File::open(error_log, File::Mode::overwrite);
    const int exit_code = Child(program(name), arguments, {.output = &output.value(), .error = &errors.value()}).wait();
    const std::string printed = read_required_file(output_log);
    return {exit_code, printed + read_required_file(error_log), printed};
}

void Workspace::calculate(const std::vector<std::string>& commands) const {
    for (const std::string& command : commands) {
        const Outcome outcome = run_command(*this, command);
        // The normal exit code comes from the catalogue and need not be 0. The first word must
        // name a calculation there, since the result is dereferenced unchecked.
        const int normal = find_calculation(split_words(command).front())->exit_code;
        // The first failure leaves the remaining commands unrun, but it returns only from this
        // function, not from the test.
        ASSERT_EQ(outcome.exit_code, normal) << command << ": " << outcome.output;
    }
}

void Workspace::calculate_all() const {
    const Outcome outcome = run("enginecalc", {"calc"});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
}

std::string Workspace::refusal(std::string_view command) const {
    const Outcome outcome = run_command(*this, command);
    EXPECT_EQ(outcome.exit_code, 2) << command << ": " << outcome.output;
    EXPECT_EQ(outcome.standard_output, "") << command << ": a message belongs on standard error";
    return outcome.output;
}

void Workspace::load_engine(std::string_view name) const {
    const Outcome outcome = run("enginecalc", {"load", "engines/" + std::string(name) + ".txt"});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
}

void Workspace::set(Identifier id, float value) const {
    set_array(id, {value});
}

void Workspace::set(const std::vector<std::pair<Identifier, float>>& values) const {
    for (const auto& [id, value] : values) set(id, value);
}

void Workspace::set_array(Identifier id, const std::vector<float>& values) const {
    // The store is a temporary that ends with the statement, so the test holds none open when it
    // next starts a program.
    Store(StoreVariant::c).write<float>(id, values);
}

std::vector<float> Workspace::get_array(Identifier id) const {
    const auto numbers = Store(StoreVariant::a).read_numbers(id);
    return {numbers.begin(), numbers.end()};
}

std::string Workspace::table(std::string_view suffix) const {
    return to_utf8(read_file(DataKey::current().result_file(suffix)).value_or(""));
}

// Rows are measured in the code page, where a character is one byte and size() is the width; in
// UTF-8 a frame character takes three. Rows are gathered until a line that closes a part, and that
// line sets the width: after rows of 40 and 38 bytes, a closing line of 40 reports the second.
std::vector<std::string> crooked_rows() {
    std::vector<std::string> crooked;
    for (const std::string& name : list_directory("result")) {
        const std::string text = read_required_file("result/" + name);
        std::vector<std::string_view> table;
        for (std::string_view line : split_lines(text)) {
            // Drops the text gathered since the last table, which has no width to keep.
            if (line.starts_with(U'┌'_cp)) table.clear();
            table.push_back(line);
            // '╞' closes a part as '└' does, so the rows above it and those below it are measured
            // separately, each against their own last line.
            if (!line.starts_with(U'└'_cp) && !line.starts_with(U'╞'_cp)) continue;
            for (std::string_view row : table) {
                if (row.size() != line.size()) crooked.push_back(name + ": " + to_utf8(row));
            }
            table.clear();
        }
    }
    return crooked;
}

}  // namespace enginecalc::test
