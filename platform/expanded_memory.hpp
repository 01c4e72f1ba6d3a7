// The fast store for saved screen areas. Its size is `ScreenBlock::expanded_pages`, which all programs draw on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/screen_block.hpp"

namespace enginecalc {

/// Pages taken from the store; they go back to it with this object.
class ExpandedPages {
public:
    static constexpr std::size_t page_size = 16384;

    /// Null if the store has fewer free pages.
    static std::unique_ptr<ExpandedPages> ems_alloc(ScreenBlock& block, int count);

    ExpandedPages(const ExpandedPages&) = delete;
    ExpandedPages& operator=(const ExpandedPages&) = delete;
    ~ExpandedPages() { block_.expanded_pages += static_cast<int>(pages_.size()); }

    /// The contents of a page, counted from 0.
    std::string& ems_map(std::size_t page) { return pages_.at(page); }

private:
    ExpandedPages(ScreenBlock& block, int count);

    ScreenBlock& block_;
    std::vector<std::string> pages_;
};

}  // namespace enginecalc
