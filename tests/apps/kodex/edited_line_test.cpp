/*
 * Runs tables of typed characters and editing keys through the key filter and a line of four
 * characters, and compares the text that results.
 */
#include "apps/kodex/edited_line.hpp"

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
            // A refused character adds nothing, which is why the row of signs ends as an empty
            // text.
            if (const auto result = filter_key(character, Filter::key_characters)) accepted += *result;
        }
        EXPECT_EQ(accepted, stored);
    }
}

TEST(EditedLine, FollowsTheEditingKeys) {
    constexpr Key x = character_key('x');
    const struct {
        std::string_view before;
        Typing typing;
        std::vector<Key> keys;
        std::string_view after;
    } cases[] = {
        {"abcd", Typing::overwrite, {Key::right, x}, "axcd"},
        {"abcd", Typing::insert, {Key::right, x}, "axbc"},
        {"abcd", Typing::overwrite, {Key::end, Key::right, x, character_key('y')}, "abcy"},
        {"abcd", Typing::overwrite, {Key::del}, "bcd "},
        {"abcd", Typing::overwrite, {Key::end, Key::backspace, x}, "abx "},
        {"abcd", Typing::overwrite, {Key::end, Key::home, Key::left, Key::backspace, x}, "xbcd"},
        {"a   ", Typing::overwrite, {Key::end, x}, "ax  "},
        {"", Typing::overwrite, {Key::end, x}, "x"},
        {"", Typing::insert, {Key::right, Key::right, x}, "  x"},
    };
    // The cursor stops on the last place: after End and Right in "abcd", x replaces d and y then
    // replaces x. Inserting into a full line pushes its last character out, and deleting fills up
    // with a blank.
    for (const auto& [before, typing, keys, after] : cases) {
        EditedLine line(4, Filter::any_character);
        line.set_text(before);
        for (Key key : keys) {
            // `edit` returns false for a key that is no editing key, and its character is then
            // typed.
            if (!line.edit(key)) line.type(static_cast<char>(character_code(key)), typing);
        }
        EXPECT_EQ(line.text(), after);
    }
}

}  // namespace
}  // namespace enginecalc::kodex
