// A page being filled: the lines of the template, one after another, with table text put into them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/print/page_template.hpp"

namespace enginecalc::printing {

struct PlacedText {
    int column;
    std::string text;
};

/// The texts that share one line of a page.
using PageLine = std::vector<PlacedText>;

/// Adds a text as one line, or as several if it is wider than the sheet.
void add_text_line(std::vector<PageLine>& lines, const PageTemplate& sheet, int column, std::string_view text);

/// A table laid out for a sheet.
struct PagedTable {
    std::vector<PageLine> heading;  ///< repeated on every page
    std::vector<PageLine> rows;
    int start_limit = 0;  ///< a page with this many lines has no room to begin the table
    int row_limit = 0;    ///< a page with this many lines has no room for another row
    bool turns_full_page =
        false;  ///< a page that the last row fills goes out at once, instead of waiting in the buffer
};

class Page {
public:
    /// The lines at the top of the sheet that take no text.
    static constexpr int top_margin = 3;

    /// Without the frame, every line of the template is taken as blanks.
    Page(PageTemplate sheet, bool framed);

    const PageTemplate& sheet() const { return sheet_; }
    int line_count() const { return static_cast<int>(lines_.size()); }
    /// The most lines that a page holds before it goes out, whichever printer fills it.
    int capacity() const;
    /// The number of lines at which input tables count the page as full.
    int input_capacity() const;
    /// In the form of the save buffer and the list files.
    std::string text() const;

    /// Takes up the page that an earlier run has left.
    void resume(std::string_view text);
    /// Leaves an empty line under what an earlier run has printed.
    void leave_gap();
    /// Calls `turn_page`, which must leave the page empty, each time the page is full.
    void print(const PagedTable& table, const std::function<void()>& turn_page);
    /// Adds the rest of the template, stamped.
    void complete(const Stamp& stamp);
    void clear() { lines_.clear(); }

private:
    void add_heading(const PagedTable& table);
    void advance(const PageLine& texts = {});

    PageTemplate sheet_;
    bool framed_;
    std::vector<std::string> lines_;
};

}  // namespace enginecalc::printing
