/*
 * Splits the menu text into lines once and hands them out in order as raw text, a name, a number
 * or a list. The typed readers all take their line through text(), which moves taken_ on, so a
 * fault raised by require names the line taken last. The lines are views into the caller's text,
 * which has to outlive the object.
 */
#include "ui/kit/menu_lines.hpp"

#include "platform/code_page.hpp"
#include "platform/failure.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t longest_line = 254;
/// Some editors end a text with Ctrl-Z.
constexpr char end_of_text = 0x1A;

}  // namespace

// Without a Ctrl-Z, find gives npos and the whole text is kept. Blank lines at the end stay in
// lines_ and can still be taken; they only make at_end() true earlier.
MenuLines::MenuLines(std::string_view text, std::string_view file_name)
    : file_name_(file_name), lines_(split_lines(text.substr(0, text.find(end_of_text)))), last_filled_(lines_.size()) {
    while (last_filled_ > 0 && trimmed(lines_[last_filled_ - 1]).empty()) --last_filled_;
}

std::string_view MenuLines::text() {
    require(++taken_ <= lines_.size(), "файл закончился раньше времени");
    const std::string_view line = lines_[taken_ - 1];
    require(line.size() <= longest_line, "строка слишком длинная");
    return line;
}

std::string MenuLines::name() {
    const std::string_view line = text();
    const std::string_view word = line.substr(0, line.find(' '));
    require(!word.empty(), "ожидается имя файла");
    return to_utf8(word);
}

int MenuLines::number(Range range) {
    return number_at(text(), range);
}

std::vector<int> MenuLines::list(std::size_t count, Range range, std::optional<int> terminator) {
    std::vector<int> numbers;
    // Each blank begins a number, so a second blank in a row repeats the number that follows it.
    for (std::string_view rest = text(); numbers.size() < count;
         rest.remove_prefix(std::min(rest.find(' ', 1), rest.size()))) {
        // For "5 7 0" with terminator 0 the rests are "5 7 0", " 7 0" and " 0", which gives {5,
        // 7}. When the line runs out before `count` numbers or the terminator, the rest is empty
        // and number_at fails.
        const int next = number_at(rest, range);
        if (next == terminator) break;
        numbers.push_back(next);
    }
    return numbers;
}

void MenuLines::require(bool condition, const std::string& fault) const {
    if (condition) return;
    throw Failure("Ошибка в файле меню " + native_name(file_name_) + ", строка " + std::to_string(taken_) + ": " +
                  fault);
}

int MenuLines::number_at(std::string_view rest, Range range) const {
    rest = trimmed(rest);
    const std::size_t sign = rest.starts_with('-') || rest.starts_with('+') ? 1 : 0;
    const int value = leading_integer(rest);
    // The first digit has to come right after the optional sign, so "+5" passes while "- 5", "x5"
    // and a blank line fail.
    require(rest.find_first_of("0123456789") == sign && value >= range.lowest && value <= range.highest,
            "ожидается целое число от " + std::to_string(range.lowest) + " до " + std::to_string(range.highest));
    return value;
}

}  // namespace enginecalc
