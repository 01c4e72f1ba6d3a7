// The terminal that a program was started from. Its text is UTF-8.
#pragma once

#include <string_view>

namespace enginecalc {

/// To standard output, at once. A `Failure` if the text cannot be written.
void print(std::string_view utf8);

/// Prints a program's last words as best it can; on a terminal, the prompt then starts on a line of its own.
void print_message(std::string_view utf8);

/// Does nothing unless standard output is a terminal.
void clear_console();

/// Returns at once unless a person sits at the terminal.
void wait_for_console_key();

}  // namespace enginecalc
