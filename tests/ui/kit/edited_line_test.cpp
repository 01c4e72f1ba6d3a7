/*
 * Feeds keys to a line of four characters and compares the text that results. Each case starts
 * from a new line, so that no cursor position carries over.
 */
#include "ui/kit/edited_line.hpp"

#include <gtest/gtest.h>

#include "platform/code_page.hpp"

namespace enginecalc {
namespace {

TEST(EditedLine, FollowsTheEditingKeys) {
    constexpr Key x = character_key('x');
    const struct {
        std::string_view before;
        Typing typing;
        std::vector<Key> keys;
        // In a full line, End puts the cursor on the last character: x replaces d, then y replaces
        // x, giving "abcy". Inserting into "abcd" pushes the d out. In "a   " End stops behind the
        // a, not behind the blanks.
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
    for (const auto& [before, typing, keys, after] : cases) {
        EditedLine line(4);
        line.set_text(before);
        for (Key key : keys) {
            // edit() answers false for a key that is not an editing key, and that key is then
            // typed as a character.
            if (!line.edit(key)) line.type(static_cast<char>(character_code(key)), typing);
        }
        EXPECT_EQ(line.text(), after);
    }
}

}  // namespace
}  // namespace enginecalc
