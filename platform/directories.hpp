#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// The names of a directory's entries, sorted; none if it cannot be read.
std::vector<std::string> list_directory(std::string_view name);

/// The same for a path that needs no `real_path`.
std::vector<std::string> list_real_directory(const std::string& path);

bool is_directory(std::string_view name);

/// Makes the directory and those above it; true if it exists afterwards.
[[nodiscard]] bool make_directory(std::string_view name);

}  // namespace enginecalc
