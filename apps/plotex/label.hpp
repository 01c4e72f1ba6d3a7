// The free labels of the axes: characters placed one by one in a box. All measures are virtual units.
#pragma once

#include <vector>

namespace enginecalc::plotex {

inline constexpr int label_width = 80;
inline constexpr int label_height = 60;

struct MyFreeChar {
    static constexpr int smallest = 4;
    static constexpr int largest = 20;

    char ch = 0;
    int size = 8;   ///< the width
    int color = 0;  ///< the index of one of the diagram's five colours
    int x = 0;      ///< of the top left corner, from the label's origin
    int y = 0;

    int height() const { return static_cast<int>(size * 2.4 + 0.5); }

    // Each keeps the character inside the box.
    void SetPoint(int new_x, int new_y);
    void Move(int dx, int dy) { SetPoint(x + dx, y + dy); }
    void Resize(int change);

    friend bool operator==(const MyFreeChar&, const MyFreeChar&) = default;
};

struct MyFreeString {
    static constexpr std::size_t capacity = 30;

    std::vector<MyFreeChar> FreeChar;

    /// To the right of the last character, in its size and colour. Ignored when the label is full.
    void AddChar(char character);
    void DeleteChar();

    friend bool operator==(const MyFreeString&, const MyFreeString&) = default;
};

}  // namespace enginecalc::plotex
