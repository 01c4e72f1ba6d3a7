// What tells a damaged project directory from one that an interrupted program has left.
#pragma once

#include "kit/workfile/records.hpp"
#include "kit/workfile/templates.hpp"

namespace enginecalc {

/// One identifier's values take at most this many bytes, and one interrupted addition leaves at most this many that no
/// record owns.
inline constexpr std::size_t largest_addition = 65535;

/// Every record owns at least one element, so a longer directory cannot be that of this value file.
bool may_describe(std::uint64_t directory_size, std::uint64_t values_size);

/// A `Failure` that names the directory file unless each record has an identifier's name, a known type and values of
/// its own inside the value file, behind those of the records before it, and the value file holds no more bytes behind
/// the last record than one interrupted addition leaves, and none behind the description if there is no record.
void check_directory(const Directory& directory, StoreVariant variant, std::string_view directory_name,
                     std::uint64_t description_size, std::uint64_t values_size);

/// The length of the four lines that head a value file, from its first bytes.
std::size_t description_size(std::string_view head);

}  // namespace enginecalc
