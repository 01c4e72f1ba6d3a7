#include "ui/kit/menu_desk.hpp"

#include "ui/kit/layout.hpp"

namespace enginecalc {

MenuDesk::MenuDesk(Screen& on_screen, MenuFile description, const MenuStyle& manner)
    : screen(on_screen),
      mouse(screen),
      menu(std::move(description)),
      style(manner),
      top_bar_(screen, screen.bounds()),
      levels_{&top_bar_} {
    use_common_style(screen);
    mouse.mouse_reset(project_wants_mouse);
}

void MenuDesk::draw_top_bar() {
    top_bar_.draw_button(help_button, {Corner::top_left, 2, 2}, "F1 - Помощь"_cp);
    top_bar_.draw_button(exit_button, {Corner::top_right, 2, 2}, style.exit_caption);
}

int MenuDesk::level_at(Point point) const {
    int found = level();
    while (found > 0 && !levels_[found]->contains(point)) --found;
    return found;
}

std::optional<int> MenuDesk::top_button_of(const Event& event) const {
    if (event.key || level_at(event.click.position) != 0) return std::nullopt;
    return top_bar_.button_at(event.click.position);
}

void MenuDesk::show_help(int topic) {
    call_help(screen, topic, menu.help_files, top_bar_, help_button);
}

void MenuDesk::leave_program() {
    top_bar_.draw_button(exit_button, Relief::sunk);
    screen.input.delay(std::chrono::milliseconds(500));
    throw LeaveProgram{};
}

void MenuDesk::close_down_to(int target) {
    target = std::max(target, root_level);
    if (target < level()) close_down_target_ = target;
}

bool MenuDesk::handle_top_bar(const Event& event, int topic) {
    const std::optional<int> button = top_button_of(event);
    if (event.key == Key::alt_x || (button == exit_button && event.left_click())) leave_program();
    if (button == exit_button && event.right_click()) {
        show_help(style.exit_topic);
    } else if (event.key == Key::f1 || button == help_button) {
        show_help(topic);
    } else {
        return false;
    }
    return true;
}

bool MenuDesk::handle_close_down(const Event& event) {
    if (event.key == Key::f10) {
        close_down_to(root_level);
    } else if (event.left_click() && !innermost().contains(event.click.position)) {
        close_down_to(level_at(event.click.position));
    } else {
        return false;
    }
    return true;
}

OpenLevel::OpenLevel(MenuDesk& desk, Rect outline, Edges edges) : Level(desk.screen, outline, edges), desk_(desk) {
    desk_.levels_.push_back(this);
}

OpenLevel::~OpenLevel() {
    desk_.levels_.pop_back();
    if (desk_.close_down_target_ == desk_.level()) desk_.close_down_target_.reset();
}

}  // namespace enginecalc
