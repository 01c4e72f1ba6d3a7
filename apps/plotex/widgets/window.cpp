/*
 * Puts a frame, a title bar and a help key around a menu, runs its input until there is a result,
 * and builds the one-line question and message boxes on top of that.
 */
#include "apps/plotex/widgets/window.hpp"

#include "apps/plotex/paint.hpp"
#include "platform/code_page.hpp"

namespace enginecalc::plotex {
namespace {

int width_of(std::string_view text) {
    // Counts 8 pixels for each byte, so the text has to be in a one-byte code page.
    return 8 * static_cast<int>(text.size());
}

// Centres the text on x = 320 with 10 pixels spare on either side: 10 characters are 80 pixels
// wide and get 270 to 370.
void add_centred_text(MyWindow& window, std::string_view text) {
    window.add_text({310 - width_of(text) / 2, 330 + width_of(text) / 2, 200}, text);
}

}  // namespace

int MyWindow::run(const std::function<void(int)>& while_open) {
    // The frame is measured once, from the widgets alone, before the help key joins them.
    if (!has_help_key()) {
        frame_ = bounds().inset(-10);
        frame_.sy -= 30;
        frame_.ex = std::max(frame_.ex, frame_.sx + width_of(Title) + 20);
        add_help_key(false);
    }
    const auto saved = desk.stack.PushScreen(frame_.inset(-5));
    paint_field(desk.screen, frame_, Colour::light_grey, 2);
    const Place title_bar{frame_.sx + 5, frame_.ex - 5, frame_.sy + 5};
    paint_text(desk.screen, title_bar.with_height(text_height), Title, Colour::blue, Colour::white);

    int result = Input();
    for (; result == help_wanted; result = Input()) desk.Help(help_topic_);
    if (while_open) while_open(result);
    return result;
}

bool Question(Desk& desk, std::string_view text) {
    MyWindow window(desk, "Вопрос"_cp, 6);
    add_centred_text(window, text);
    window.link_column({&window.add_key({210, 310, 240}, "Да"_cp, {7, MyWindow::accepted})});
    window.add_key({330, 430, 240}, "Нет"_cp, {8, MyWindow::cancelled});
    return window.run() == MyWindow::accepted;
}

void Message(Desk& desk, Complaint text) {
    if (!text) return;
    MyWindow window(desk, "Сообщение"_cp, 69);
    add_centred_text(window, *text);
    window.link_column({&window.add_key({270, 370, 240}, "Отмена"_cp, {70, MyWindow::cancelled})});
    window.run();
}

}  // namespace enginecalc::plotex
