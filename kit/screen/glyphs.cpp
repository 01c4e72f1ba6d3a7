/*
 * Holds a stroke font as text outlines and turns them, while compiling, into a table of 256 glyphs
 * indexed by character code. At run time `glyph_of` only chooses: it leaves out the codes that a
 * glyph set lacks, swaps in a few variant shapes and otherwise reads the table. The references
 * that it returns are to constants, so they stay valid throughout the program. A mistake in an
 * outline that `traced` detects stops the compilation.
 */
#include "kit/screen/glyphs.hpp"

#include "platform/code_page.hpp"

namespace enginecalc {
namespace {

/// Encodes an outline: points as two hexadecimal digits "xy", strokes separated by ";".
consteval Glyph traced(std::string_view outline) {
    // Takes 0 to 9 and the capitals A to F; small letters would give wrong coordinates.
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    Glyph glyph;
    std::size_t stroke = 0;
    int x = 0;
    int y = 0;
    // A point takes three characters, two digits and a blank. The last point has no blank after
    // it, and the step then simply passes the end.
    for (std::size_t at = 0; at < outline.size(); at += 3) {
        const int dx = digit(outline[at]) - x;
        const int dy = digit(outline[at + 1]) - y;
        // `at` checks the bounds, so an outline with too many strokes or points fails to compile
        // instead of spilling over.
        auto& [moves, length] = glyph.at(stroke);
        // The first move of a stroke starts from the origin and may be anything from 0 to 15, so
        // it is exempt. Later moves are signed and must lie in -8..7. That is why the vertical box
        // line "30 37 3E" stops halfway: a single move of 14 would not fit.
        if (length > 0 && (dx < -8 || dx > 7 || dy < -8 || dy > 7)) throw "the move does not fit a nibble";
        // Packs dx into the high nibble and dy into the low one, negative values in two's
        // complement. "14 05" becomes 0x14 and then, for the move (-1, 1), 0xF1. Whoever unpacks a
        // stroke must therefore read its first byte as unsigned and the others as signed.
        moves.at(length++) = static_cast<std::uint8_t>((dx & 15) << 4 | (dy & 15));
        x += dx;
        y += dy;
        // The semicolon stands where the blank would be and has a blank after it, so one more
        // character is skipped.
        if (outline.substr(at + 2).starts_with(';')) {
            ++stroke;
            ++at;
            // Puts the pen back at the origin, which makes the first point of the next stroke
            // absolute again.
            x = y = 0;
        }
    }
    return glyph;
}

// In an outline x grows to the right and y upwards: H stands on 4 and reaches B, and the tail of p
// goes down to 1. A point given twice, as in "2B 2B" over the i, makes a dot. Each byte of `codes`
// gets the same outline, so a Latin letter and its Cyrillic twin are changed together.
struct Design {
    std::string_view codes;  ///< look-alikes share a design
    std::string_view outline;
};

// Shared by the apostrophe's code and by the degree sign's own code near the end of the table. The
// outline returns to its first point and so closes the ring.
constexpr std::string_view degree_sign = "0A 0C 1D 2D 3C 3A 29 19 0A";

// clang-format off
constexpr Design designs[] = {
    // Digits
    {"0", "14 05 0A 1B 4B 5A 55 44 14"},
    {"1", "34 54 44 4B 3A"},
    {"2", "0A 1B 4B 5A 59 05 04 54"},
    {"3З"_cp, "0A 1B 4B 5A 59 48 28 48 57 55 44 14 05"},
    {"4", "44 4B 07 06 56"},
    {"5", "5B 0B 08 48 57 55 44 14 05"},
    {"6", "4B 2B 09 05 14 44 55 57 48 08"},
    {"7", "0B 5B 5A 26 24"},
    {"8", "18 09 0A 1B 4B 5A 59 48 18 07 05 14 44 55 57 48"},
    {"9", "14 34 56 5A 4B 1B 0A 08 17 57"},

    // Latin capitals
    {"AА"_cp, "04 09 2B 3B 59 54 57 07"},
    {"BВ"_cp, "08 48 59 5A 4B 0B 04 44 55 57 48"},
    {"CС"_cp, "5A 4B 1B 0A 05 14 44 55"},
    {"D", "04 0B 3B 59 56 34 04"},
    {"EЕ"_cp, "5B 0B 04 54; 08 48"},
    {"F", "5B 0B 04; 08 48"},
    {"G", "5A 4B 1B 0A 05 14 44 55 57 37"},
    {"HН"_cp, "04 0B 08 58 5B 54"},
    {"I", "14 34 24 2B 1B 3B"},
    {"J", "05 14 34 45 4B 3B 5B"},
    {"KК"_cp, "04 0B; 5B 28 08 28 54"},
    {"L", "0B 04 54"},
    {"MМ"_cp, "04 0B 37 6B 64"},
    {"N", "04 0B 54 5B"},
    {"OО"_cp, "24 06 09 2B 4B 69 66 44 24"},
    {"PР"_cp, "04 0B 4B 5A 58 47 07"},
    {"Q", "14 05 0A 1B 4B 5A 55 44 14; 36 63"},
    {"R", "04 0B 4B 5A 58 47 07; 27 54"},
    {"S", "5A 4B 1B 0A 09 18 47 56 55 44 14 05"},
    {"TТ"_cp, "0B 6B 3B 34"},
    {"U", "0B 05 14 44 55 5B"},
    {"V", "0B 09 34 69 6B"},
    {"W", "0B 06 14 37 54 66 6B"},
    {"XХ"_cp, "04 05 5A 5B; 0B 0A 55 54"},
    {"Y", "0B 37 6B; 37 34"},
    {"Z", "0B 5B 5A 05 04 54"},

    // Latin small letters
    {"aа"_cp, "19 49 58 54 14 05 06 17 57"},
    {"b", "0B 04 44 55 58 49 09"},
    {"cс"_cp, "59 19 08 05 14 54"},
    {"d", "5B 54 14 05 08 19 59"},
    {"eе"_cp, "07 57 58 49 19 08 05 14 44"},
    {"f", "24 2A 3B 5B; 08 48"},
    {"g", "11 41 52 59 19 08 05 14 54"},
    {"h", "0B 04; 09 49 58 54"},
    {"i", "19 29 24 14 34; 2B 2B"},
    {"j", "39 49 42 31 11; 4B 4B"},
    {"k", "0B 04; 49 27 07 27 54"},
    {"l", "1B 2B 25 34 44"},
    {"m", "04 09 59 68 64; 39 34"},
    {"n", "04 09 49 58 54"},
    {"oо"_cp, "14 05 08 19 49 58 55 44 14"},
    {"pр"_cp, "01 04 09 49 58 55 44 04"},
    {"q", "51 54 59 19 08 05 14 54"},
    {"r", "14 19; 17 39 59"},
    {"s", "59 19 08 17 46 55 44 04"},
    {"t", "2B 25 34 54; 09 49"},
    {"u", "09 05 14 54 59"},
    {"v", "09 34 69"},
    {"w", "09 06 14 37 54 66 69"},
    {"xх"_cp, "04 59; 09 54"},
    {"yу"_cp, "09 06 15 55; 59 52 41 11"},
    {"z", "09 59 04 54"},

    // Cyrillic capitals
    {"Б"_cp, "5B 0B 04 44 55 57 48 08"},
    {"Г"_cp, "04 0B 5B"},
    {"Д"_cp, "02 04 64 62; 14 17 2B 5B 54"},
    {"Ж"_cp, "0B 28 48 6B; 04 28 48 64; 34 3B"},
    {"И"_cp, "0B 04 5B 54"},
    {"Й"_cp, "0B 04 5B 54; 1D 2C 3C 4D"},
    {"Л"_cp, "04 15 19 2B 5B 54"},
    {"П"_cp, "04 0B 5B 54"},
    {"У"_cp, "0B 08 17 57; 5B 55 44 14"},
    {"Ф"_cp, "34 3B; 16 07 09 1A 5A 69 67 56 16"},
    {"Ц"_cp, "0B 04 64 62; 5B 54"},
    {"Ч"_cp, "0B 08 17 57; 5B 54"},
    {"Ш"_cp, "0B 04 64 6B; 3B 34"},
    {"Щ"_cp, "0B 04 64 6B; 3B 34; 64 62"},
    {"Ъ"_cp, "0B 1B 14 54 65 67 58 18"},
    {"Ы"_cp, "0B 04 34 45 47 38 08; 6B 64"},
    {"Ь"_cp, "0B 04 44 55 57 48 08"},
    {"Э"_cp, "0A 1B 3B 59 56 34 14 05; 28 58"},
    {"Ю"_cp, "0B 04 08 28; 34 25 2A 3B 5B 6A 65 54 34"},
    {"Я"_cp, "54 5B 1B 0A 08 17 57; 37 04"},

    // Cyrillic small letters
    {"б"_cp, "5B 2B 09 05 14 44 55 57 48 08"},
    {"в"_cp, "14 19; 19 49 58 47 17 47 56 55 44 14"},
    {"г"_cp, "14 19 59"},
    {"д"_cp, "02 04 64 62; 14 16 29 59 54"},
    {"ж"_cp, "09 27 47 69; 04 27 47 64; 34 39"},
    {"з"_cp, "19 49 58 47 27 47 56 55 44 14"},
    {"и"_cp, "09 04 59 54"},
    {"й"_cp, "09 04 59 54; 1C 2B 3B 4C"},
    {"к"_cp, "09 04; 59 27 07 27 54"},
    {"л"_cp, "04 15 17 29 59 54"},
    {"м"_cp, "04 09 36 69 64"},
    {"н"_cp, "04 09 07 57 59 54"},
    {"п"_cp, "04 09 59 54"},
    {"т"_cp, "09 69 39 34"},
    {"ф"_cp, "31 34 3B; 14 05 08 19 59 68 65 54 14"},
    {"ц"_cp, "09 04 64 62; 59 54"},
    {"ч"_cp, "09 07 16 56; 59 54"},
    {"ш"_cp, "09 04 64 69; 39 34"},
    {"щ"_cp, "09 04 64 69; 39 34; 64 62"},
    {"ъ"_cp, "09 29 24 54 65 66 57 27"},
    {"ы"_cp, "09 04 34 45 46 37 07; 69 64"},
    {"ь"_cp, "09 04 44 55 56 47 07"},
    {"э"_cp, "09 49 58 55 44 04; 27 57"},
    {"ю"_cp, "09 04 07 27; 34 25 28 39 59 68 65 54 34"},
    {"я"_cp, "54 59 19 08 07 16 56; 26 04"},

    // Punctuation
    {"!", "2B 26; 24 24"},
    {"\"", "1C 1A; 4C 4A"},
    {"%", "0A 0A; 04 5A; 54 54"},
    {"'", degree_sign},
    {"(", "4C 2A 25 43"},
    {")", "1C 3A 35 13"},
    {"*", "35 39; 16 58; 18 56"},
    {"+", "07 67; 35 39"},
    {",", "25 35 34 22"},
    {"-", "07 57"},
    {".", "24 25 35 34"},
    {"/", "03 37 5C"},
    {":", "24 25 35 34; 27 28 38 37"},
    {";", "25 35 34 22; 27 28 38 37"},
    {"<", "5A 17 54"},
    {"=", "06 56; 09 59"},
    {">", "0A 47 04"},
    {"?", "0A 1B 4B 5A 59 27 26; 24 24"},
    {"[", "4C 2C 27 23 43"},
    {"\\", "0C 27 53"},
    {"]", "1C 3C 37 33 13"},
    {"_", "03 73"},

    // Indices and arrows
    {"₀"_cp, "21 12 15 26 36 45 42 31 21"},
    {"₁"_cp, "15 26 21 11 31"},
    {"₂"_cp, "15 26 36 45 44 11 41"},
    {"²"_cp, "1C 2D 3D 4C 4B 18 48"},
    {"³"_cp, "1D 4D 2B 3B 4A 49 38 18"},
    {"\x18", "34 3B; 08 3B 68"},
    {"\x19", "34 3B; 07 34 67"},
    {"\x1B", "07 67; 49 67 45"},
    {"\x1C", "07 67; 29 07 25"},

    // Greek letters
    {"\6", "69 19 08 05 14 34 45 47 39"},                     // σ
    {"\7", "09 06 14 54 66 69; 31 34 3A"},                    // ψ
    {"#", "01 05 09; 05 14 34 45 49; 45 54 64"},              // μ
    {"$", "04 3B 64 04"},                                     // Δ
    {"@", "1B 2B 64; 38 04"},                                 // λ
    {"^", "65 54 14 05 06 17 37 17 08 09 1A 5A 69"},          // ε
    {"`", "5B 1B 1A 57 55 44 14 05 07 18 38"},                // δ
    {"|", "19 07 05 14 54 65 68 59 49 38 31"},                // φ
    {"~", "09 19 34 31; 34 69"},                              // γ
    {"░"_cp, "08 19 69; 39 35 44 54"},                        // τ
    {"▒"_cp, "09 18 14; 18 29 49 58 51"},                     // η
    {"▓"_cp, "19 14; 59 49 16; 27 44 54"},                    // κ
    {"╤"_cp, "09 19 24 57 59"},                               // ν
    {"╒"_cp, "24 06 09 2B 3B 59 56 34 24; 08 58"},            // θ
    {"Є"_cp, "01 05 0A 1B 3B 4A 49 38 28 48 57 55 44 14 05"}, // β
    {"є"_cp, "19 07 05 14 24 35 37 35 44 54 65 67 59"},       // ω
    {"∙"_cp, "1B 5B 18 06 05 14 44 53 52 31"},                // ζ
    {"√"_cp, "01 07 29 49 58 55 44 24 06"},                   // ρ
    {"¤"_cp, "69 45 34 14 05 08 19 39 48 55 64"},             // α
    {"╡"_cp, degree_sign},

    // Box lines
    {"│"_cp, "30 37 3E"},
    {"─"_cp, "07 37 77"},
    {"┌"_cp, "30 37 77"},
    {"┐"_cp, "30 37 07"},
    {"└"_cp, "3E 37 77"},
    {"┘"_cp, "3E 37 07"},
    {"├"_cp, "30 37 3E; 37 77"},
    {"┤"_cp, "30 37 3E; 07 37"},
    {"┬"_cp, "07 37 77; 30 37"},
    {"┴"_cp, "07 37 77; 37 3E"},
    {"┼"_cp, "07 37 77; 30 37 3E"},
};
// clang-format on

consteval std::array<Glyph, 256> trace_designs() {
    // Codes without a design keep this empty glyph and draw nothing.
    std::array<Glyph, 256> by_code{};
    for (const auto& [codes, outline] : designs) {
        // `unsigned char` matters here: codes above 127 would be negative indices where `char` is
        // signed. If two designs named the same code, the later one would win.
        for (unsigned char code : codes) by_code[code] = traced(outline);
    }
    return by_code;
}

// `constexpr` forces the tracing into the compilation, so the outlines cost no time when the
// program starts.
constexpr std::array<Glyph, 256> glyphs = trace_designs();
constexpr Glyph no_glyph{};
constexpr Glyph apostrophe = traced("3D 3C 2B");
constexpr Glyph short_tick = traced("2B 29");
// Differs from the common design of this letter only in its upright, which runs from 5 to 10
// instead of 4 to 9.
constexpr Glyph kodex_ve = traced("15 1A; 19 49 58 47 17 47 56 55 44 14");

// Each list contains the one before it, from `plotter`, which lacks nothing, down to the default.
// `kodex` has no case of its own and takes the default. A code added to one list usually belongs
// in the longer ones too.
std::string_view missing_codes(GlyphSet set) {
    switch (set) {
        case GlyphSet::plotter: return "";
        case GlyphSet::viewer: return "╤╒"_cp;
        case GlyphSet::standard: return "╤╒╡"_cp;
        case GlyphSet::reduced: return "╤╒╡\6\7#~"_cp;
        default: return "╤╒╡\6\7#~₀₁₂$@^`░▒▓Єє∙√"_cp;
    }
}

}  // namespace

const Glyph& glyph_of(char code, GlyphSet set) {
    // Must come before the table lookup, since the table has shapes for these codes too. Each
    // listed character is a single byte, so `find` compares whole codes.
    if (missing_codes(set).find(code) != std::string_view::npos) return no_glyph;
    // Only `standard` goes on to the table here and gets the ring of the degree sign. `viewer` and
    // `plotter` get the apostrophe, and the remaining sets the short tick.
    if (code == '\'' && set != GlyphSet::standard) {
        return set == GlyphSet::viewer || set == GlyphSet::plotter ? apostrophe : short_tick;
    }
    if (code == U'в'_cp && set == GlyphSet::kodex) return kodex_ve;
    // The cast keeps codes above 127 within 0..255, as in `trace_designs`.
    return glyphs[static_cast<unsigned char>(code)];
}

}  // namespace enginecalc
