/*
 * Expands patterns word by word into identifiers, by replacing the first pair of braces with its
 * alternatives in turn and expanding the results again until no brace is left.
 */
#include "kit/workfile/patterns.hpp"

#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// "1,3..5" gives 1, 3, 4, 5; the numbers of a range are as wide as its first.
std::vector<std::string> alternatives(std::string_view list) {
    std::vector<std::string> all;
    for (std::string_view item : split_fields(list, ',')) {
        const auto dots = item.find("..");
        if (dots == item.npos) {
            all.emplace_back(item);
            continue;
        }
        // The position of the dots is the width of the first number: in "01..18" it is 2, so 1
        // becomes "01".
        for (int n = leading_integer(item); n <= leading_integer(item.substr(dots + 2)); ++n) {
            const std::string digits = std::to_string(n);
            all.push_back(std::string(dots - digits.size(), '0') + digits);
        }
    }
    return all;
}

// "{A,B}{1,2}" first becomes "A{1,2}" and "B{1,2}", so the order is A1, A2, B1, B2: the last
// braces vary fastest. A result shorter than six characters is padded with blanks by `Identifier`.
void expand(const std::string& pattern, std::vector<Identifier>& ids) {
    const auto open = pattern.find('{');
    const auto close = pattern.find('}');
    if (open == pattern.npos) {
        if (pattern.size() > Identifier::length) throw Failure(quoted(pattern) + " - не идентификатор");
        ids.emplace_back(pattern);
        return;
    }
    for (const std::string& choice : alternatives(pattern.substr(open + 1, close - open - 1))) {
        expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), ids);
    }
}

}  // namespace

std::vector<Identifier> expand_patterns(std::string_view patterns) {
    std::vector<Identifier> ids;
    for (std::string_view pattern : split_words(patterns)) expand(std::string(pattern), ids);
    return ids;
}

}  // namespace enginecalc
