// Small operations on texts of either encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// The line end of result tables and installed data files.
inline constexpr std::string_view line_end = "\r\n";

/// Without the blanks, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

/// The lines without their ends, LF or CR LF.
std::vector<std::string_view> split_lines(std::string_view text);

/// The words between blanks and tabs.
std::vector<std::string_view> split_words(std::string_view text);

/// The parts between separators, each trimmed.
std::vector<std::string_view> split_fields(std::string_view text, char separator);

/// The whole text as a finite number, with a decimal point or comma.
std::optional<double> parse_number(std::string_view text);

/// The whole text as a decimal integer.
std::optional<int> parse_integer(std::string_view text);

/// The integer that the text begins with: 0 if there is none, the nearest `int` if it is too large.
int leading_integer(std::string_view text);

/// The finite decimal number that the text begins with, after any blanks; 0 if there is none.
double leading_number(std::string_view text);

/// A piece of someone's input in a message: in quotes, on one line, and cut after `longest_quote` characters. UTF-8.
std::string quoted(std::string_view text);
inline constexpr std::size_t longest_quote = 60;

/// The shortest text that reads back as the same 32-bit value.
std::string number_text(float value);

}  // namespace enginecalc
