/*
 * Walks a tree of items depth first and flattens it into menu records, a panel before whatever
 * lies below it; a leaf's function is filed under the same path that its record carries, which is
 * how a chosen record finds it again.
 */
#include "host/shell/action_menu.hpp"

#include "platform/code_page.hpp"

namespace enginecalc::shell {
namespace {

/// From the parent's panel, by depth: in cells across and in rows of items down.
constexpr Point panel_shifts[] = {{2, 2}, {19, 0}, {14, 1}, {22, 1}};

}  // namespace

void ActionMenu::add(const MenuItem& item, const std::vector<int>& path) {
    if (item.action) {
        description_.menu_cfg.push_back({.keyword = Keyword::other, .uroven = path});
        actions_[path] = item.action;
        return;
    }

    // The table has four shifts, so a panel's path may hold at most three numbers.
    const Point shift = panel_shifts[path.size()];
    MenuRecord panel{Keyword::menu, path, shift.x, shift.y, 1, {}, {item.topic}, {"shell", ".bin"}};
    for (const MenuItem& part : item.items) {
        panel.names.push_back(to_font_codes(part.caption));
        panel.help.push_back(part.topic);
    }
    description_.menu_cfg.push_back(std::move(panel));

    // Items count from 0 within their panel: the third item of the panel at {1} gets the path {1,
    // 2}.
    std::vector<int> below = path;
    below.push_back(0);
    for (const MenuItem& part : item.items) {
        add(part, below);
        ++below.back();
    }
}

}  // namespace enginecalc::shell
