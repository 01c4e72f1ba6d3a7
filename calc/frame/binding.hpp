#pragma once

#include <algorithm>
#include <variant>

#include "calc/frame/limit.hpp"

namespace enginecalc {

/// Ties a member of a calculation's inputs or results to the identifier that stores it.
template <class Struct>
struct Binding {
    using Owner = Struct;

    Identifier id;
    /// An `int` takes the stored value's whole part.
    std::variant<float Struct::*, double Struct::*, int Struct::*> member;
    Limit limit = any_number;  ///< checked when reading, and for a result when it is written
    /// For a result: the identifiers, end to end, of the values that it is computed from, which a refusal names.
    const char* from = "";

    // Inlined, it makes GCC warn of reading the member as one of the types that it does not have.
    [[gnu::noinline]] float get(const Struct& owner) const {
        return std::visit([&](auto field) { return static_cast<float>(owner.*field); }, member);
    }

    void set(Struct& owner, float value) const {
        const auto assign = [&]<class T>(T Struct::*field) {
            owner.*field = static_cast<T>(std::is_integral_v<T> ? std::clamp(value, -1e9F, 1e9F) : value);
        };
        std::visit(assign, member);
    }
};

/// The struct that an array or vector of bindings binds.
template <class Bindings>
using BoundStruct = typename std::ranges::range_value_t<Bindings>::Owner;

/// The identifier of a bound member, so that a check across several inputs need not name it again.
template <class Bindings, class T>
Identifier identifier_of(const Bindings& bindings, T BoundStruct<Bindings>::*member) {
    for (const auto& binding : bindings) {
        if (binding.member == decltype(binding.member)(member)) return binding.id;
    }
    return "??????";
}

/// Stops the run over a bound member that does not go with the other inputs; see `refuse`.
template <class Bindings, class T>
[[noreturn]] void refuse_member(const Bindings& bindings, const BoundStruct<Bindings>& values,
                                T BoundStruct<Bindings>::*member, std::string_view allowed) {
    refuse(identifier_of(bindings, member), static_cast<float>(values.*member), allowed);
}

/// Refuses a bound member outside a limit that depends on other inputs.
template <class Bindings, class T>
void require_member(const Bindings& bindings, const BoundStruct<Bindings>& values, T BoundStruct<Bindings>::*member,
                    const Limit& limit) {
    require(identifier_of(bindings, member), static_cast<float>(values.*member), limit);
}

}  // namespace enginecalc
