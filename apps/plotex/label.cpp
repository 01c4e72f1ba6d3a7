/*
 * Adds, removes, moves and resizes a label's characters, holding those it places inside the
 * label's box.
 */
#include "apps/plotex/label.hpp"

#include <algorithm>

namespace enginecalc::plotex {

void MyFreeChar::SetPoint(int new_x, int new_y) {
    // At size 8 the height is 19, so x stays within 0 to 71 and y within 0 to 40.
    x = std::clamp(new_x, 0, label_width - 1 - size);
    y = std::clamp(new_y, 0, label_height - 1 - height());
}

void MyFreeChar::Resize(int change) {
    size = std::clamp(size + change, smallest, largest);
    // Growth can push a character over the edge, so its place is clamped again.
    SetPoint(x, y);
}

void MyFreeString::AddChar(char character) {
    if (FreeChar.size() >= capacity) return;
    MyFreeChar next;
    if (!FreeChar.empty()) {
        next = FreeChar.back();
        next.Move(next.size, 0);
    }
    next.ch = character;
    FreeChar.push_back(next);
}

void MyFreeString::DeleteChar() {
    if (!FreeChar.empty()) FreeChar.pop_back();
}

}  // namespace enginecalc::plotex
