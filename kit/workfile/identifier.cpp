/*
 * Cuts joined names into identifiers of six characters, blanks filling up a short last one, and
 * converts one for messages.
 */
#include "kit/workfile/identifier.hpp"

#include "platform/code_page.hpp"

namespace enginecalc {

std::string Identifier::utf8() const {
    return to_utf8(view());
}

std::vector<Identifier> identifier_list(std::string_view names) {
    std::vector<Identifier> list;
    for (std::size_t at = 0; at < names.size(); at += Identifier::length) list.emplace_back(names.substr(at));
    return list;
}

}  // namespace enginecalc
