#pragma once

#include "apps/print/page.hpp"
#include "ui/kit/menu_desk.hpp"

namespace enginecalc::printing {

/// Asks what is to become of the page in the save buffer.
class BufferDialog {
public:
    enum class Moment { before_printing, after_printing };

    /// In the order of the buttons: Esc, " Да " (send the page out, as the question has it), " Нет ".
    enum class Answer { escape, send_page, keep_page };

    BufferDialog(MenuDesk& desk, Moment moment, const Page& page);

    Answer ask();
    /// Shows that the window takes no input while the page goes out.
    void deactivate() { level_.draw_buttons(Relief::flat); }
    void close() const { under_.restore_rect(); }

private:
    std::optional<Answer> on_key(Key key);
    std::optional<Answer> on_click(const Event& event);
    void select(Answer answer);

    MenuDesk& desk_;
    OpenLevel level_;
    SavedArea under_;
    Answer selected_ = Answer::send_page;
};

}  // namespace enginecalc::printing
