#include "platform/expanded_memory.hpp"

namespace enginecalc {

std::unique_ptr<ExpandedPages> ExpandedPages::ems_alloc(ScreenBlock& block, int count) {
    if (count > block.expanded_pages) return nullptr;
    return std::unique_ptr<ExpandedPages>(new ExpandedPages(block, count));
}

ExpandedPages::ExpandedPages(ScreenBlock& block, int count) : block_(block), pages_(count) {
    block_.expanded_pages -= count;
}

}  // namespace enginecalc
