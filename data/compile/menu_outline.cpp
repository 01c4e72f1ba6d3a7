/*
 * Reads indented menu outlines into a tree and builds the text of a menu description file. On the
 * reading side every line is hung under the last item one level up. On the writing side the
 * records pile up in one string, while the number of heads and the largest panel are counted along
 * the way. The header stands first in the file but needs those totals, so `finished` has to be
 * called after the last record.
 */
#include "data/compile/menu_outline.hpp"

#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// A narrower panel would not hold its Esc button.
constexpr int narrowest_caption = 12;

void add_item(OutlineItem& root, std::string_view line) {
    const auto fields = split_fields(line, '|');
    const auto words = split_words(fields.back());
    if (fields.size() != 3 || words.empty()) throw Failure("not a menu item: " + std::string(line) + '\n');

    OutlineItem* panel = &root;
    // Two blanks of indent make one level: 4 blanks give depth 2 and descend twice, each time into
    // the item added last. The division drops an odd blank, so 3 count as 2. Where there is no
    // item to descend into, `size() - 1` wraps around and `at` throws.
    for (std::size_t depth = line.find_first_not_of(' ') / 2; depth > 0; --depth) {
        panel = &panel->items.at(panel->items.size() - 1);
    }
    panel->items.push_back({.caption = to_code_page(fields[0]).value(),
                            .topic = leading_integer(fields[1]),
                            .action = std::string(words.front()),
                            .arguments = {words.begin() + 1, words.end()}});
}

/// Every number ends with a blank.
std::string list_line(std::span<const int> numbers) {
    std::string line;
    for (const int number : numbers) line += format("%d ", number);
    return line;
}

}  // namespace

OutlineItem read_outline(std::span<const std::string> files) {
    OutlineItem root;
    for (const std::string& name : files) {
        const std::string outline = read_required_file(name);
        for (const std::string_view line : split_lines(outline)) {
            // A '#' starts a comment only in the first column. One root serves all files, so an
            // indented first line continues the last item of the file before.
            if (!trimmed(line).empty() && !line.starts_with('#')) add_item(root, line);
        }
    }
    return root;
}

int caption_width(const OutlineItem& panel) {
    std::size_t width = 0;
    for (const OutlineItem& item : panel.items) width = std::max(width, item.caption.size());
    return std::max(static_cast<int>(width), narrowest_caption);
}

void MenuText::add_head(std::string_view keyword, const Path& path, Point shift, int item_count, int first_item) {
    constexpr int end_of_path = 255;
    ++record_count_;
    add_line(keyword);
    // A path {2, 1} becomes "2 1 255 ", and an empty path "255 ".
    add_line(list_line(extended(path, end_of_path)));
    for (const int number : {shift.x, shift.y, item_count, first_item}) add_line(std::to_string(number));
}

void MenuText::add_items(std::span<const std::string> names, std::span<const int> topics) {
    for (const std::string& name : names) add_line(name);
    add_line(list_line(topics));
    add_line(screen_file_);
}

void MenuText::add_line(std::string_view line) {
    records_.append(line).append(line_end);
}

void MenuText::add_panel(std::string_view keyword, const Path& path, Point shift, const OutlineItem& panel,
                         int escape_topic) {
    std::vector<std::string> captions;
    // Esc takes the first place, so there is one topic more than there are captions: 5 items make
    // 6 buttons.
    std::vector<int> topics{escape_topic};
    for (const OutlineItem& item : panel.items) {
        captions.push_back(item.caption);
        if (std::ssize(item.caption) < narrowest_caption) captions.back().resize(narrowest_caption, ' ');
        topics.push_back(item.topic);
    }
    most_buttons_ = std::max(most_buttons_, static_cast<int>(topics.size()));
    add_head(keyword, path, shift, static_cast<int>(captions.size()), 1);
    add_items(captions, topics);
}

std::string MenuText::finished(int level_count, int fewest_buttons, std::span<const std::string> names) const {
    // Each level gets the same capacity. With 6 buttons at most, `fewest_buttons` 8 and 3 levels,
    // the line is "8 8 8 ".
    const std::vector<int> capacities(level_count, std::max(most_buttons_, fewest_buttons));
    std::string header = format("%d\r\n%d\r\n%s\r\n", record_count_, level_count, list_line(capacities));
    for (const std::string& name : names) header += format("%s \r\n", name);
    return header + records_;
}

MenuText::Path extended(MenuText::Path path, int item) {
    path.push_back(item);
    return path;
}

}  // namespace enginecalc
