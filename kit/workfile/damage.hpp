// What tells a damaged project directory from one that an interrupted program has left.
#pragma once

#include "kit/workfile/records.hpp"
#include "kit/workfile/templates.hpp"

namespace enginecalc {

/// Every record owns at least one element, so a longer directory cannot be that of this value file.
bool may_describe(std::uint64_t directory_size, std::uint64_t values_size);

/// A `Failure` that names the directory file unless each record has an identifier's name, a known type and values of
/// its own inside the value file, behind those of the records before it, and the value file holds nothing behind the
/// description if there is no record. Returns where the values that the records own end.
std::uint64_t check_directory(const Directory& directory, StoreVariant variant, std::string_view directory_name,
                              std::uint64_t description_size, std::uint64_t values_size);

/// The most bytes that the templates add to a value file for one identifier.
std::size_t largest_addition(const Templates& templates);

/// Whether the bytes behind the last record's values can be what one addition cut short leaves: the beginning of the
/// defaults of an identifier that the project lacks. Records cut from the end of a directory leave the values of
/// several identifiers, which are damage.
bool is_interrupted_addition(std::string_view unowned, const Directory& directory, const Templates& templates);

/// The length of the four lines that head a value file, from its first bytes.
std::size_t description_size(std::string_view head);

}  // namespace enginecalc
