#include "apps/kodex/questions.hpp"

#include "apps/kodex/service_panel.hpp"
#include "apps/kodex/window.hpp"
#include "platform/code_page.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {
namespace {

enum Answer { yes_button = Window::first_own_button, no_button };

class Question {
public:
    Question(Desk& desk, Rect outline, std::string_view text, Answer selected)
        : desk_(desk),
          under_(open_panel(desk.screen, outline)),
          window_(desk.screen, outline,
                  {.f1 = Topic::question, .right_click = {Topic::question, Topic::yes_button, Topic::no_button}}),
          selected_(selected) {
        write_in(desk.screen, outline, {3, 3}, text);
        draw_answer_buttons(desk.screen, window_, yes_button, no_button);
    }

    /// Any answer but "Да" closes the dialog.
    bool ask() {
        const bool agreed = wait_for_answer();
        if (!agreed) under_.restore_rect();
        return agreed;
    }

    /// For the time that another window has the keys.
    void dim() { window_.draw_buttons(Relief::flat); }

private:
    bool wait_for_answer() {
        for (;;) {
            window_.draw_buttons(Relief::raised);
            window_.draw_button(unselected(), Relief::flat);

            const auto [key, button] = window_.interpret(next_event(desk_.screen, desk_.mouse));
            if (key == Key::escape) return false;
            if (key == Key::tab) selected_ = unselected();
            if (key == Key::left || button == yes_button) selected_ = yes_button;
            if (key == Key::right || button == no_button) selected_ = no_button;
            if (key == Key::enter || button) {
                window_.press_button(selected_);
                return selected_ == yes_button;
            }
        }
    }

    Answer unselected() const { return selected_ == yes_button ? no_button : yes_button; }

    Desk& desk_;
    SavedArea under_;
    Window window_;
    Answer selected_;
};

}  // namespace

bool confirm_existing_key(Desk& desk, const DataKey& key) {
    show_service_info(desk.screen, read_service_info(key));
    const Rect outline = screen_fraction(desk.screen, 0.2, 0.37, 0.8, 0.57);
    return Question(desk, outline, " Вы хотите работать с существующим ключом ? "_cp, yes_button).ask();
}

std::optional<ServiceInfo> confirm_new_key(Desk& desk) {
    show_service_info(desk.screen, {});
    const Rect outline = screen_fraction(desk.screen, 0.28, 0.37, 0.72, 0.57);
    Question question(desk, outline, " Вы хотите создать новый ключ ? "_cp, no_button);
    while (question.ask()) {
        question.dim();
        if (auto info = enter_service_info(desk)) return info;
    }
    return std::nullopt;
}

}  // namespace enginecalc::kodex
