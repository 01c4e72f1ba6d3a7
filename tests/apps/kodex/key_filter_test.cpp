/*
 * Types rows of characters in both layouts through the key filter and joins what it lets through.
 */
#include "apps/kodex/key_filter.hpp"

#include <gtest/gtest.h>

#include "platform/code_page.hpp"

namespace enginecalc::kodex {
namespace {

TEST(KeyFilter, GivesTheSmallLatinLetterOfAKeyInEitherLayout) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ"_cp, "qwertyuiopasdfghjklzxcvbnm"},
        {"йцукенгшщзфывапролдячсмить"_cp, "qwertyuiopasdfghjklzxcvbnm"},
        {"AZaz*09", "azaz*09"},
        {"- ./\\@[хъжэбюё"_cp, ""},
    };
    for (const auto& [typed, stored] : cases) {
        std::string accepted;
        for (char character : typed) {
            // An empty result means a refused character, so the row of blanks and signs has to
            // leave `accepted` empty.
            if (const auto result = filter_key(character)) accepted += *result;
        }
        EXPECT_EQ(accepted, stored);
    }
}

}  // namespace
}  // namespace enginecalc::kodex
