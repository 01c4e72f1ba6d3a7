// What the two menu compilers share: the outline that they read, and the records that they write.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace enginecalc {

/// A line "caption | help topic | action argument...", with the lines that are indented under it.
struct OutlineItem {
    std::string caption;  ///< in the code page
    int topic = 0;
    std::string action;
    std::vector<std::string> arguments;
    std::vector<OutlineItem> items;
};

/// The files, joined end to end, as the items of a root.
OutlineItem read_outline(std::span<const std::string> files);

/// The cells that a panel's items take.
int caption_width(const OutlineItem& panel);

/// The text of a menu description file in the making. A path lists the items chosen on the way to a record.
class MenuText {
public:
    using Path = std::vector<int>;

    /// `screen_file` is the name under which every record saves the screen.
    explicit MenuText(std::string screen_file) : screen_file_(std::move(screen_file)) {}

    /// The lines that every record begins with.
    void add_head(std::string_view keyword, const Path& path, Point shift, int item_count, int first_item);
    /// The lines that follow for a record with help topics.
    void add_items(std::span<const std::string> names, std::span<const int> topics);
    void add_line(std::string_view line);

    void add_panel(std::string_view keyword, const Path& path, Point shift, const OutlineItem& panel, int escape_topic);

    /// `names` are the files of the header. Every level has room for the largest panel, and for `fewest_buttons`.
    std::string finished(int level_count, int fewest_buttons, std::span<const std::string> names) const;

private:
    std::string screen_file_;
    std::string records_;
    int record_count_ = 0;
    int most_buttons_ = 0;
};

MenuText::Path extended(MenuText::Path path, int item);

}  // namespace enginecalc
