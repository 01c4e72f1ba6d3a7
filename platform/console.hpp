// The terminal that a program was started from. Its text is UTF-8.
#pragma once

#include <string_view>

namespace enginecalc {

/// To standard output, at once. A `Failure` if the text cannot be written.
void print(std::string_view utf8);

/// To standard error, as best it can, ending with a line feed: a failure, a refusal, a warning, progress; whatever is
/// not the output asked for. Nothing if empty.
void print_message(std::string_view utf8);

/// Does nothing unless standard output is a terminal.
void clear_console();

/// Returns at once unless a person sits at the terminal that shows the messages.
void wait_for_console_key();

}  // namespace enginecalc
