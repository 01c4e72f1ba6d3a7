// A menu that is built in code, and whose leaves are functions.
#pragma once

#include <functional>
#include <map>

#include "ui/kit/menu_file.hpp"

namespace enginecalc::shell {

struct MenuItem {
    std::string caption;  ///< UTF-8
    int topic;
    std::function<void()> action;  ///< of a leaf
    std::vector<MenuItem> items;   ///< of a panel
};

/// A tree of items as the records that the menu panels are drawn from.
class ActionMenu {
public:
    explicit ActionMenu(const MenuItem& root) { add(root, {}); }

    const MenuFile& description() const { return description_; }
    void run(const MenuRecord& leaf) const { actions_.at(leaf.uroven)(); }

private:
    void add(const MenuItem& item, const std::vector<int>& path);

    MenuFile description_{.help_files = {"help\\shell.cmd", "help\\shell.txt", "shell.bin"}};
    std::map<std::vector<int>, std::function<void()>> actions_;
};

}  // namespace enginecalc::shell
