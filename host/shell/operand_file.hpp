// The files that `load` and `show` are given.
#pragma once

#include <string>

namespace enginecalc::shell {

/// To be called before `-C` changes the directory: relative names may mean a file there.
void remember_start_directory();

/// The absolute path of the file that `name` means. A bare relative name is looked for in the workspace and then in
/// the directory from which the command was started; one that begins with "./" or "../", or is absolute, only where
/// the command was started. A `Failure` says where it was looked for.
std::string operand_file(const std::string& name);

}  // namespace enginecalc::shell
