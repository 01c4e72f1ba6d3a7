#include "apps/kodex/service_panel.hpp"

#include "apps/kodex/window.hpp"
#include "platform/code_page.hpp"
#include "ui/kit/layout.hpp"

namespace enginecalc::kodex {
namespace {

Rect panel_of(const Screen& screen) {
    return screen_fraction(screen, 0.1, 0.7, 0.9, 0.99);
}

Rect field_of(const Screen& screen) {
    return screen_fraction(screen, 0.12, 0.79, 0.88, 0.96).inset(2, 2);
}

/// Lines are counted from 0.
Point corner_of_line(const Screen& screen, int line) {
    const Rect field = field_of(screen);
    return {field.x1 + screen.text.cell_width(), field.y1 + line * screen.text.vemo_textheight()};
}

}  // namespace

void show_service_info(Screen& screen, const ServiceInfo& info) {
    draw_dialog_window(screen, panel_of(screen));
    write_in(screen, panel_of(screen), {14, 2}, " Служебная информация о рабочем файле "_cp);
    draw_field(screen, field_of(screen));
    int row = 1;
    for (const std::string& line : info) {
        write_in(screen, field_of(screen), {2, row++}, line.substr(0, longest_service_line));
    }
}

std::optional<ServiceInfo> enter_service_info(Desk& desk) {
    Window window(desk.screen, panel_of(desk.screen),
                  {.f1 = Topic::service_info, .ctrl_f1 = Topic::service_line, .right_click = {Topic::service_line}});
    const EditedLine empty_line(longest_service_line);
    ServiceInfo info;
    const int last = static_cast<int>(info.size()) - 1;

    EditedLine line = empty_line;
    for (int current = 0;;) {
        const auto key = window.interpret(desk.editor.edit_line(corner_of_line(desk.screen, current), line)).key;
        if (key == Key::escape) break;
        info[current] = line.text();
        if (key == Key::enter && current == last) return info;

        const int step = key == Key::up ? -1 : key == Key::down || key == Key::enter ? 1 : 0;
        if (const int next = std::clamp(current + step, 0, last); next != current) {
            current = next;
            line = empty_line;
            line.set_text(info[current]);
        }
    }
    show_service_info(desk.screen, {});
    return std::nullopt;
}

}  // namespace enginecalc::kodex
