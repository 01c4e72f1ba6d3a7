#pragma once

#include "apps/kodex/desk.hpp"
#include "apps/kodex/key_filter.hpp"
#include "apps/kodex/window.hpp"
#include "kit/workfile/projects.hpp"

namespace enginecalc::kodex {

/// The program's main window, where the key is typed.
class KeyScreen {
public:
    /// Draws the window with the current key, and the service information of its project.
    explicit KeyScreen(Desk& desk);

    /// True once a project has been made current; false if the user leaves without one.
    bool run();

private:
    Rect key_field() const;
    void show_key(const DataKey& key);
    /// The window looks flat while another one has the keys.
    void draw_relief(Relief relief);

    void choose_from_list();
    bool accept_typed_key();
    bool make_current(const DataKey& key);

    Desk& desk_;
    std::vector<DataKey> keys_ = list_keys();
    Window window_;
    EditedLine typed_{DataKey::length, filter_key};
};

}  // namespace enginecalc::kodex
