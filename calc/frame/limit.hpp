// The values that an input may take.
#pragma once

#include <limits>
#include <string>

#include "kit/workfile/identifier.hpp"

namespace enginecalc {

/// An interval of 32-bit values, like the inputs that are compared with it.
struct Limit {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    float low = -unbounded;
    float high = unbounded;
    bool low_included = false;
    bool high_included = false;
    bool whole_only = false;
    bool zero_excluded = false;
    /// In Russian, in place of the description that the bounds give, where the values need a word of explanation.
    std::string_view wording = {};

    bool allows(float value) const;
    /// In Russian, to follow "допустимо:".
    std::string description() const;
};

inline constexpr Limit any_number{};
inline constexpr Limit non_zero{.zero_excluded = true};

constexpr Limit above(float low) {
    return {.low = low};
}
constexpr Limit below(float high) {
    return {.high = high};
}
constexpr Limit at_least(float low) {
    return {.low = low, .low_included = true};
}
/// Both ends included.
constexpr Limit between(float low, float high) {
    return {low, high, true, true};
}
constexpr Limit strictly_between(float low, float high) {
    return {low, high, false, false};
}
/// `low` included, `high` not.
constexpr Limit from_until(float low, float high) {
    return {low, high, true, false};
}
constexpr Limit whole(float low, float high) {
    return {low, high, true, true, true};
}

inline constexpr Limit positive = above(0);
inline constexpr Limit non_negative = at_least(0);

/// Strokes per cycle ("AB0005"): the working cycle of the method has four, whatever the input holds, so no other
/// number would give results that agree with each other.
inline constexpr Limit four_strokes{.low = 4,
                                    .high = 4,
                                    .low_included = true,
                                    .high_included = true,
                                    .whole_only = true,
                                    .wording = "4; комплекс рассчитывает только четырехтактные двигатели"};

/// The kind of fuel ("AA0001").
inline constexpr Limit fuel_kinds{.low = 1,
                                  .high = 2,
                                  .low_included = true,
                                  .high_included = true,
                                  .whole_only = true,
                                  .wording = "1 (бензин) или 2 (дизельное топливо)"};

/// Stops the run over an input. `allowed` completes "допустимо: ...", in UTF-8.
[[noreturn]] void refuse(Identifier id, float value, std::string_view allowed);

/// Refuses a value outside the limit.
void require(Identifier id, float value, const Limit& limit);

}  // namespace enginecalc
