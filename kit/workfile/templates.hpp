#pragma once

#include "kit/workfile/records.hpp"

namespace enginecalc {

inline constexpr std::string_view filestartconf = "monitor\\workfile.cfg";
inline constexpr std::string_view filestartwork = "monitor\\workfile.dat";

/// The programs' stores differ in two points.
enum class StoreVariant {
    a,  ///< 'k' is a 16-bit integer
    b,  ///< 'k' has no values
    c,  ///< 'k' has no values, and writing an identifier that the project lacks adds it
};

/// In bytes; 0 for a type that has no values.
constexpr std::size_t element_size(char tip, StoreVariant variant) {
    switch (tip) {
        case 'f': return sizeof(float);
        case 'd': return sizeof(double);
        case 'i': return sizeof(std::int16_t);
        case 'k': return variant == StoreVariant::a ? sizeof(std::int16_t) : 0;
        default: return 0;
    }
}

/// The size in bytes of a record's values. A `Failure` unless they lie inside their file.
std::size_t checked_extent(const identificator& record, StoreVariant variant, std::string_view file,
                           std::uint64_t file_size);

/// The largest directory that a project made of the workspace's templates can have, every identifier once and a last
/// record torn, from the size of the templates alone. (The value file is held to them by `check_directory`.)
std::uint64_t largest_project_directory();

/// The type, count and default values of every identifier of the suite.
class Templates {
public:
    /// Reads the workspace's templates; a `Failure` if they are missing.
    Templates();

    /// Nothing if the suite has no such identifier.
    std::optional<identificator> find(Identifier id) const { return directory_.find(id); }
    /// A `Failure` in that case.
    identificator record(Identifier id) const;
    auto records() const { return directory_.records(); }

    /// The default elements as stored.
    std::string_view defaults(const identificator& record, StoreVariant variant) const;

private:
    Directory directory_;
    std::string values_;
};

}  // namespace enginecalc
