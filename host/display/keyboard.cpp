/*
 * Turns SDL key and text events into keys by two routes. A key press is looked up by scan code,
 * and ordinary characters are taken from the text event that follows it. The flag
 * `text_belongs_to_combination_` links the two: a press sets or clears it, and while it is set the
 * text is dropped, so that one stroke does not count twice.
 */
#include "host/display/keyboard.hpp"

#include <optional>

#include "platform/code_page.hpp"

namespace enginecalc::display {
namespace {

// An empty meaning says that the combination gives no key; members left out of a row are empty
// too.
struct KeyMeaning {
    SDL_Scancode key;
    SDL_Scancode on_keypad;  ///< with Num Lock off
    std::optional<Key> plain;
    std::optional<Key> with_ctrl;
    std::optional<Key> with_alt;
};

// Also the value of `on_keypad` in the rows that leave it out. `key_of` turns unknown scan codes
// away first, so that they cannot match such a row.
constexpr SDL_Scancode none = SDL_SCANCODE_UNKNOWN;

constexpr KeyMeaning meanings[] = {
    {SDL_SCANCODE_RETURN, none, Key::enter},
    {SDL_SCANCODE_KP_ENTER, none, Key::enter},
    {SDL_SCANCODE_ESCAPE, none, Key::escape},
    {SDL_SCANCODE_BACKSPACE, none, Key::backspace},
    {SDL_SCANCODE_TAB, none, Key::tab},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, Key::insert},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, Key::del},
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, Key::home, Key::ctrl_home},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, Key::end, Key::ctrl_end},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, Key::page_up, Key::ctrl_page_up},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, Key::page_down, Key::ctrl_page_down},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, Key::up, Key::ctrl_up},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, Key::down, Key::ctrl_down},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, Key::left, Key::ctrl_left},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, Key::right, Key::ctrl_right},
    {.key = SDL_SCANCODE_X, .with_alt = Key::alt_x},
    {.key = SDL_SCANCODE_B, .with_alt = Key::alt_b},
    // Desktops take Alt-F1 to Alt-F4 for themselves.
    {.key = SDL_SCANCODE_1, .with_ctrl = Key::alt_f1},
    {.key = SDL_SCANCODE_2, .with_ctrl = Key::alt_f2},
    {.key = SDL_SCANCODE_3, .with_ctrl = Key::alt_f3},
    {.key = SDL_SCANCODE_4, .with_ctrl = Key::alt_f4},
};

/// The right Alt is left to the layouts, which type characters with it, unless it makes a key of the suite.
constexpr int combining_modifiers = KMOD_CTRL | KMOD_LALT;

std::optional<Key> key_of(const SDL_Keysym& pressed) {
    const bool alt = (pressed.mod & KMOD_ALT) != 0;
    const bool ctrl = (pressed.mod & KMOD_CTRL) != 0;
    const bool shift = (pressed.mod & KMOD_SHIFT) != 0;
    if (pressed.scancode == none) return std::nullopt;

    if (pressed.scancode >= SDL_SCANCODE_F1 && pressed.scancode <= SDL_SCANCODE_F10) {
        // Alt wins over Ctrl, and Ctrl over Shift. The distance from F1 is then added to the first
        // key of the group: Shift-F3 is two past `shift_f1`.
        const Key first = alt ? Key::alt_f1 : ctrl ? Key::ctrl_f1 : shift ? Key::shift_f1 : Key::f1;
        return extended_key(scan_code(first) + pressed.scancode - SDL_SCANCODE_F1);
    }
    // The table has no column for Shift and would answer with the plain Tab.
    if (pressed.scancode == SDL_SCANCODE_TAB && shift) return Key::shift_tab;

    // With Num Lock on, the keypad's digits are left to the text events.
    const bool keypad_moves = (pressed.mod & KMOD_NUM) == 0;
    for (const KeyMeaning& meaning : meanings) {
        if (pressed.scancode == meaning.key || (keypad_moves && pressed.scancode == meaning.on_keypad)) {
            // The first matching row decides, even if its answer is empty: Alt-Left gives no key,
            // and neither does X without Alt, which arrives as text.
            return alt ? meaning.with_alt : ctrl ? meaning.with_ctrl : meaning.plain;
        }
    }
    return std::nullopt;
}

std::vector<Key> characters_of(std::string_view utf8) {
    std::vector<Key> keys;
    while (!utf8.empty()) {
        // `take_character` shortens the view, which ends the loop. Characters that the code page
        // lacks are dropped.
        if (const auto byte = code_page_byte(take_character(utf8))) keys.push_back(character_key(*byte));
    }
    return keys;
}

}  // namespace

std::vector<Key> Keyboard::keys_of(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const auto key = key_of(event.key.keysym);
            // Enter sets the flag because it is a key itself, and Ctrl-Q because of its modifier.
            // A plain Q clears it, as does the right Alt with Q, so their text gets through.
            text_belongs_to_combination_ = key || (event.key.keysym.mod & combining_modifiers) != 0;
            return key ? std::vector{*key} : std::vector<Key>{};
        }
        case SDL_KEYUP: text_belongs_to_combination_ = false; return {};
        case SDL_TEXTINPUT: return text_belongs_to_combination_ ? std::vector<Key>{} : characters_of(event.text.text);
        default: return {};
    }
}

}  // namespace enginecalc::display
