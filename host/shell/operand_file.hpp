// The files that `load` and `show` are given.
#pragma once

#include <string>

namespace enginecalc::shell {

/// To be called before `-C` changes the directory: relative names may mean a file there.
void remember_start_directory();

/// The file that a relative `name` means: in the workspace or, failing that, in the directory from which the command
/// was started. A `Failure` says where it was looked for.
std::string operand_file(const std::string& name);

}  // namespace enginecalc::shell
