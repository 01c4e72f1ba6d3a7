/*
 * Turns the text of the sheet file into a checked PageTemplate, and fills the stamp's fields one
 * line at a time. Parsing checks the line count before anything else, because reading the first
 * line and searching for the stamp's rule both rely on it. A fault found on the way ends in a
 * Failure, so a caller never gets a half-filled sheet.
 */
#include "apps/print/page_template.hpp"

#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc::printing {
namespace {

// The smallest sheet that has room for a row under the longest title.
constexpr int fewest_lines = 20;
constexpr int fewest_columns = 40;

/// From the start of a word of the stamp to the start of its field.
constexpr std::size_t field_distance = 6;

[[noreturn]] void refuse_template(const std::string& fault) {
    throw Failure("Неверный файл форматки " + native_name(page_template_file) + ": " + fault,
                  Failure::default_exit_code, Then::wait_for_key);
}

int find_stamp_rule(const std::vector<std::string>& lines) {
    const int last_place = static_cast<int>(lines.size()) - PageTemplate::stamp_lines;
    for (int line = last_place; line >= fewest_lines - PageTemplate::stamp_lines; --line) {
        if (trimmed(lines[line]).starts_with(U'├'_cp)) return line;
    }
    return last_place;
}

// Overwrites in place, so the line keeps its length, and text that would run past its end is cut.
// In a line of 80 characters with the word at 70, the field starts at 76 and takes 4 characters.
void fill_field(std::string& line, std::string_view word, std::string_view text) {
    for (auto at = line.find(word); at != line.npos; at = line.find(word, at + field_distance)) {
        const std::size_t field = std::min(at + field_distance, line.size());
        const std::string_view fitting = text.substr(0, line.size() - field);
        line.replace(field, fitting.size(), fitting);
    }
}

}  // namespace

PageTemplate parse_page_template(std::string_view text) {
    const std::vector<std::string_view> lines = split_lines(text);
    PageTemplate sheet{.lines = {lines.begin(), lines.end()}};
    if (sheet.length() < fewest_lines) refuse_template("строк меньше " + std::to_string(fewest_lines));

    const std::size_t left = lines.front().rfind(U'┌'_cp);
    const std::size_t right = lines.front().rfind(U'┐'_cp);
    // Must come before the width check: npos + 40 wraps round to 39, which a right corner could
    // pass.
    if (left == text.npos || right == text.npos) refuse_template("в первой строке нет углов рамки");
    if (right < left + fewest_columns) refuse_template("рамка уже " + std::to_string(fewest_columns) + " знаков");

    sheet.left = static_cast<int>(left);
    sheet.right = static_cast<int>(right);
    sheet.stamp_rule = find_stamp_rule(sheet.lines);
    return sheet;
}

PageTemplate load_page_template() {
    const std::optional<std::string> text = read_file(page_template_file);
    if (!text) throw Failure("Нет файла форматки " + native_name(page_template_file), 1, Then::wait_for_key);
    return parse_page_template(*text);
}

std::string stamped(std::string line, const Stamp& stamp) {
    // The key comes last, since it may itself spell one of the words.
    fill_field(line, "Дата"_cp, format("%02d:%02d:%04d", stamp.date.day, stamp.date.month, stamp.date.year));
    if (stamp.page_number) fill_field(line, "Лист"_cp, format("%05d", *stamp.page_number));
    fill_field(line, "Ключ"_cp, stamp.key);
    return line;
}

}  // namespace enginecalc::printing
