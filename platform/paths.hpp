// From the names that the programs use to real paths. All names are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace enginecalc {

/// The real path of a name such as "WORKFILE\workmoni.dat": either slash, any letter case, the exact spelling first.
/// What does not exist yet keeps its spelling.
std::string real_path(std::string_view name);

/// A program of the suite, named as the programs name it ("help\help.exe", "RESVIEW.EXE"), is the one beside the
/// running program, never a file in the workspace; the printer driver "print\printer.exe" alone is print/printer in the
/// workspace if the user has put one there.
std::string program_path(std::string_view name);

/// Whether this process may run the file at a real path.
bool is_executable(const std::string& path);

/// The name as it is written on this system, with "/" between directories: for messages.
std::string native_name(std::string_view name);

/// Whether a name is absolute or passes through "..": either slash counts.
bool leaves_workspace(std::string_view name);

/// The program of this name beside the running one.
std::string sibling_program(std::string_view name);

/// The directory of the installed data: templates, menus, help texts, sample engines.
std::string installed_data_directory();

[[nodiscard]] bool change_directory(std::string_view name);

/// The absolute path of the current directory; empty if it cannot be told.
std::string current_directory();

}  // namespace enginecalc
