/*
 * Extends the menu desk with what the printers' screens need: their own exit caption, and message
 * boxes of the size that the PrinterLook asks for. The desk keeps only that size; the glyph set is
 * used earlier, when graphics start.
 */
#pragma once

#include "platform/code_page.hpp"
#include "ui/kit/boxes.hpp"
#include "ui/kit/menu_desk.hpp"

namespace enginecalc::printing {

/// Where the screens of the two printers differ.
struct PrinterLook {
    GlyphSet glyphs;
    std::string_view exit_caption;
    MessageSize message_size;
};

/// The screen of a running printer.
class PrintDesk : public MenuDesk {
public:
    // Also the press time of the settings panel's escape button.
    static constexpr std::chrono::milliseconds press_time{250};

    PrintDesk(Screen& on_screen, MenuFile description, const PrinterLook& look)
        : MenuDesk(on_screen, std::move(description),
                   {.exit_caption = look.exit_caption, .exit_topic = 23, .escape_press = press_time}),
          message_size_(look.message_size) {}

    /// `details` in UTF-8.
    void show_message(Message message, const std::vector<std::string>& details = {}) {
        std::vector<std::string> lines;
        for (const std::string& detail : details) lines.push_back(to_font_codes(detail));
        message_box(screen, mouse, message, message_size_, lines);
    }

private:
    MessageSize message_size_;
};

}  // namespace enginecalc::printing
