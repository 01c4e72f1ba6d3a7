#include "apps/kodex/key_filter.hpp"

#include "platform/code_page.hpp"

namespace enginecalc::kodex {

std::optional<char> filter_key(char typed) {
    if (typed == '*' || (typed >= '0' && typed <= '9')) return typed;

    // What the keys from A to Z give in both layouts.
    constexpr std::string_view alphabets[] = {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                              "фисвуапршолдьтщзйкыегмцчня"_cp, "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ"_cp};
    for (std::string_view letters : alphabets) {
        if (const auto at = letters.find(typed); at != letters.npos) return alphabets[0][at];
    }
    return std::nullopt;
}

}  // namespace enginecalc::kodex
