// Each target gives bytes to one reader, and what that returns to the code that uses it. It may throw a `Failure`;
// anything else is a fault. All need a workspace.
#pragma once

#include <string>
#include <string_view>

namespace enginecalc::test {

/// A directory file and its value file as one input.
std::string joined_files(std::string_view directory, std::string_view values);

void fuzz_project(std::string_view joined);
void fuzz_templates(std::string_view joined);
void fuzz_input_file(std::string_view text);
void fuzz_viewer_menu(std::string_view text);
void fuzz_printer_menu(std::string_view text);
void fuzz_result_table(std::string_view file);
void fuzz_series_search(std::string_view file);
void fuzz_diagram_file(std::string_view file);
void fuzz_help(std::string_view joined);
void fuzz_page_template(std::string_view text);
/// The last four bytes point to the list of tables.
void fuzz_input_tables(std::string_view memory);

}  // namespace enginecalc::test
