// Runs the real programs on the sample engines and compares with the reference figures; see README.md.
#include <cmath>
#include <filesystem>
#include <map>
#include <ranges>
#include <regex>

#include "kit/workfile/store.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc::test {
namespace {

using Fields = std::vector<std::string>;

// Adjacent tabs give an empty field, so the later ones keep their places. An empty line gives no
// fields, and at(0) then throws.
Fields split_at_tabs(std::string_view line) {
    // Not trimmed: a blank at the edge of a label tells it from a longer one.
    Fields fields;
    for (auto field : std::views::split(line, '\t')) fields.emplace_back(field.begin(), field.end());
    return fields;
}

/// The directions: of cranks, counterweights, forces, wear and oil holes.
bool is_angle(const std::string& identifier_or_label) {
    // regex_match wants the whole text to fit, hence the .* around the words that may stand
    // anywhere in a label.
    static const std::regex angles("HM000.|HU0006|HU007.|HU008[0-2]|HU009[37]|.*(Угол|угол|отверстия|град).*");
    return std::regex_match(identifier_or_label, angles);
}

double distance(double actual, double expected, bool as_angles) {
    // The remainder takes the short way round the circle: 359.9 and 0.1 differ by 0.2, not by
    // 359.8.
    return std::abs(as_angles ? std::remainder(actual - expected, 360) : actual - expected);
}

/// Whether a cell behind the label shows the value.
bool row_shows(const std::string& cells, double value, double tolerance, bool as_angle) {
    static const std::regex number(R"(-?\d+(?:\.(\d*))?(?:e([-+]\d+))?)");
    return std::any_of(std::sregex_iterator(cells.begin(), cells.end(), number), {}, [&](const std::smatch& match) {
        // The place value of the last printed digit, from exponent and decimals: for 1.25e-3 it is
        // 10^(-3 - 2) = 1e-5. Half of it is allowed on top of the tolerance, because the cell is
        // rounded.
        const double last_digit = std::pow(10.0, leading_integer(match.str(2)) - match.length(1));
        return distance(std::stod(match.str()), value, as_angle) <= tolerance + last_digit / 2;
    });
}

// Carries out the lines of an .expected file: run calculates, and the two checks compare with what
// the latest run stored or printed.
class SampleEngine : public ::testing::TestWithParam<const char*> {
protected:
    void run(const Fields& line) {
        command_ = line[1] + (line.size() > 2 ? ' ' + line[2] : "");
        // The tables kept from the run before are out of date, so the next check has to read them
        // again.
        unread_rows_.clear();
        workspace.calculate({command_});
    }

    void check_stored(const Fields& line) {
        const Identifier id(line[1]);
        // An index beyond the array throws and fails the test.
        const double actual = workspace.get_array(id).at(std::stoi(line[2]));
        EXPECT_LE(distance(actual, std::stod(line[3]), is_angle(line[1])), std::stod(line[4]))
            << command_ << ": " << line[1] << '[' << line[2] << "] is " << actual << ", not " << line[3];
    }

    void check_printed(const Fields& line) {
        const std::string& label = line[2];
        if (!unread_rows_.contains(line[1])) unread_rows_[line[1]] = workspace.table(line[1]);
        // A reference, so that the rows erased below stay erased for the next line about this
        // table.
        std::string& rows = unread_rows_[line[1]];

        // Takes the first unread row with the label. Equal labels are thus told apart by their
        // order, and the expected lines must follow the order of the table.
        const auto start = rows.find(label);
        ASSERT_NE(start, rows.npos) << command_ << ": no further row with " << label;
        const auto end = rows.find('\n', start);
        const std::string rest = rows.substr(start + label.size(), end - start - label.size());
        // Skips what is left of the label, whose digits could pass for a figure. Without a bar,
        // find gives npos, at which substr would throw; the size gives an empty text instead.
        const std::string cells = rest.substr(std::min(rest.find("│"), rest.size()));
        EXPECT_TRUE(row_shows(cells, std::stod(line[3]), std::stod(line[4]), is_angle(label)))
            << command_ << ": " << label << rest << " does not show " << line[3];
        // Drops this row and those passed over, so a row can be checked once per run.
        rows.erase(0, end);
    }

    Workspace workspace;

private:
    std::string command_;
    std::map<std::string, std::string> unread_rows_;  ///< by suffix
};

TEST_P(SampleEngine, MatchesTheReferenceFigures) {
    workspace.load_engine(GetParam());
    const std::string expected =
        read_required_file(SOURCE_DIR "/tests/engines/" + std::string(GetParam()) + ".expected");
    for (std::string_view text : split_lines(expected)) {
        const Fields line = split_at_tabs(text);
        if (line.at(0) == "run") {
            run(line);
        } else if (line[0] == "stored") {
            check_stored(line);
        } else {
            check_printed(line);
        }
    }
}

/// The bytes of every work file and result table, by path.
std::map<std::string, std::string> project_files() {
    // Paths are relative, so this reads the project in the current directory.
    std::map<std::string, std::string> files;
    for (const char* folder : {"workfile", "result"}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            files[file.path()] = read_required_file(file.path().string());
        }
    }
    return files;
}

TEST_P(SampleEngine, SecondCalculationChangesNoByte) {
    workspace.load_engine(GetParam());
    workspace.calculate_all();
    auto first = project_files();
    workspace.calculate_all();
    // A file that the first calculation did not make compares with an empty text. The bare
    // comparison keeps the bytes out of the failure message.
    for (const auto& [path, bytes] : project_files()) EXPECT_TRUE(bytes == first[path]) << path;
}

// Wide and negative figures take the blanks of their cells, and short labels are padded, so that no frame is broken.
TEST_P(SampleEngine, EveryRowOfEveryTableIsAsWideAsItsTable) {
    workspace.load_engine(GetParam());
    workspace.calculate_all();
    EXPECT_THAT(crooked_rows(), ::testing::IsEmpty());
    // The indicator calculation is not part of the plain chain, so its tables need this further
    // run.
    ASSERT_EQ(workspace.run("enginecalc", {"calc", "--indicator"}).exit_code, 0);
    EXPECT_THAT(crooked_rows(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Diesels, SampleEngine, ::testing::Values("diesel-i4", "diesel-v8"));

}  // namespace
}  // namespace enginecalc::test
