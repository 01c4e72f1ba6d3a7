// The shapes of the stroke font.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace enginecalc {

/// Glyphs lie on a grid of 8 × 14 units, y upwards: baseline at 4, small letters to 9, capitals to 11.
inline constexpr int glyph_grid_width = 8;
inline constexpr int glyph_grid_height = 14;

/// A polyline: a byte for its start (x and y as unsigned nibbles), then one for each move (signed nibbles).
struct Stroke {
    std::array<std::uint8_t, 17> moves{};
    std::uint8_t length = 0;

    std::span<const std::uint8_t> bytes() const { return {moves.data(), length}; }
};

/// Unused strokes are empty.
using Glyph = std::array<Stroke, 3>;

/// Which characters a program can draw.
enum class GlyphSet {
    standard,
    viewer,    ///< "'" is an apostrophe, and the degree sign has a code of its own
    plotter,   ///< the viewer's, with ν and θ
    reduced,   ///< the standard set without σ, ψ, μ and γ; "'" is a short tick
    smallest,  ///< the reduced set without subscripts, and of the Greek letters only φ and α
    kodex,     ///< the smallest set with a "в" of its own
};

/// Has no strokes if the set lacks the code.
const Glyph& glyph_of(char code, GlyphSet set);

}  // namespace enginecalc
