#pragma once

#include <functional>

#include "apps/plotex/diagram_file.hpp"
#include "apps/plotex/widgets/menu.hpp"

namespace enginecalc::plotex {

/// A framed window around a menu. It sizes itself to the widgets and adds the help key.
class MyWindow : public MyMenu {
public:
    /// What a window's own keys return.
    static constexpr int accepted = 2;
    static constexpr int cancelled = dismissed - 1;

    MyWindow(Desk& on_desk, std::string_view title, int help_topic)
        : MyMenu(on_desk), Title(title), help_topic_(help_topic) {}

    /// Shows the window until a key other than the help key is pressed or it is dismissed. `while_open` gets that
    /// result before the screen is put back.
    int run(const std::function<void(int)>& while_open = {});

private:
    std::string_view Title;
    int help_topic_;
    Area frame_;
};

/// True for "Да".
bool Question(Desk& desk, std::string_view text);

/// Does nothing without a complaint.
void Message(Desk& desk, Complaint text);

}  // namespace enginecalc::plotex
