/*
 * Draws the dialog over a saved piece of the screen as soon as it is constructed, then `ask` turns
 * keys and clicks into one of three answers. An answer's value is also its button's number, which
 * ties together drawing, hit tests and help topics. The window is still on the screen when `ask`
 * returns, with the chosen button pressed, and stays until `close` puts the saved piece back.
 */
#include "apps/print/buffer_dialog.hpp"

#include "apps/print/print_desk.hpp"
#include "platform/format.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::printing {
namespace {

using Answer = BufferDialog::Answer;

constexpr int dialog_topic = 3;
constexpr int exit_topic = 33;
// Indexed by button number, so it must keep the order of `Answer`: for `send_page`, button 1, the
// topic is 4.
constexpr int button_topics[] = {1, 4, 5};

constexpr int button_of(Answer answer) {
    return static_cast<int>(answer);
}

void draw_buttons(Screen& screen, Level& level) {
    level.draw_button(button_of(Answer::escape), {Corner::top_right, dialog_margin, dialog_margin}, " Esc - Выход"_cp);
    draw_answer_buttons(screen, level, button_of(Answer::send_page), button_of(Answer::keep_page));
}

void draw_question(Screen& screen, Rect window, BufferDialog::Moment moment, const Page& page) {
    const std::string filled =
        format("В буфере сохранения заполнено %2d строк из %2d", page.line_count(), page.capacity());
    const bool found = moment == BufferDialog::Moment::before_printing;
    const std::string_view lines[] = {
        found ? "Обнаружен буфер сохранения"_cp : "Остается буфер сохранения"_cp,
        filled,
        "Вы хотите вывести буфер на устройство вывода?"_cp,
        "Если \" Нет \", то будет сохранен текущий "_cp,
        // " Нет " keeps the page: before printing the tables go on it, after printing the next print does.
        found ? "буфер и печать продолжится на нем."_cp : "буфер: его продолжит следующая печать."_cp,
    };
    // The five lines go to rows 2 to 6 of the window.
    for (int row = 2; const std::string_view line : lines) write_in(screen, window, {3, row++}, line);
}

}  // namespace

BufferDialog::BufferDialog(MenuDesk& desk, Moment moment, const Page& page)
    : desk_(desk),
      level_(desk, screen_fraction(desk.screen, 0.2, 0.15, 0.8, 0.5), Edges::outside),
      under_(save_rect(desk.screen, level_.panel(), "vopwinpr.bin")) {
    // Drawing starts only now, after `under_` has saved what lies beneath; `under_` in turn needs
    // the panel of `level_`, which is declared before it.
    draw_dialog_window(desk.screen, level_.panel());
    draw_buttons(desk.screen, level_);
    draw_question(desk.screen, level_.panel(), moment, page);
    select(Answer::send_page);
}

Answer BufferDialog::ask() {
    for (;;) {
        kbd_flush(desk_.screen);
        const Event event = next_event(desk_.screen, desk_.mouse);
        // Tested ahead of the top bar's own handling, so that a right click on the exit button
        // brings up help on leaving.
        if (event.right_click() && desk_.top_button_of(event) == MenuDesk::exit_button) {
            desk_.show_help(exit_topic);
        } else if (!desk_.handle_top_bar(event, dialog_topic)) {
            const std::optional<Answer> answer = event.key ? on_key(*event.key) : on_click(event);
            // Nothing was decided: the key or click moved the selection, showed help or meant
            // nothing here.
            if (!answer) continue;
            level_.press_button(button_of(*answer), PrintDesk::press_time);
            return *answer;
        }
    }
}

std::optional<Answer> BufferDialog::on_key(Key key) {
    switch (key) {
        case Key::escape: return Answer::escape;
        case Key::enter: return selected_;
        // Tab switches between the two lower buttons only. Esc is never selected, so Enter cannot
        // answer `escape`.
        case Key::tab: select(selected_ == Answer::send_page ? Answer::keep_page : Answer::send_page); break;
        case Key::left: select(Answer::send_page); break;
        case Key::right: select(Answer::keep_page); break;
        case Key::ctrl_f1: desk_.show_help(button_topics[button_of(selected_)]); break;
        default: break;
    }
    return std::nullopt;
}

std::optional<Answer> BufferDialog::on_click(const Event& event) {
    const std::optional<int> button = level_.button_at(event.click.position);
    if (event.left_click() && button) return static_cast<Answer>(*button);
    // A left click outside the window counts as Esc, while one inside it that misses the buttons
    // is ignored.
    if (event.left_click() && !level_.contains(event.click.position)) return Answer::escape;
    if (event.right_click() && button) desk_.show_help(button_topics[*button]);
    return std::nullopt;
}

/// The selection shows with the mouse in use too, since Enter answers with it.
void BufferDialog::select(Answer answer) {
    selected_ = answer;
    for (const Answer choice : {Answer::send_page, Answer::keep_page}) {
        level_.draw_button(button_of(choice), choice == selected_ ? Relief::raised : Relief::flat);
    }
}

}  // namespace enginecalc::printing
