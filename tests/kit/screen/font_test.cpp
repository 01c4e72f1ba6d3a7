/*
 * Writes text and rules to a private screen and counts the white pixels in rectangles whose ink is
 * known beforehand. The fixture's text layer draws on the same raster that ink_in reads. Tests
 * that repeat their drawing with other settings set the VGA mode anew in each round, since
 * leftover ink would be counted again.
 */
#include "kit/screen/screen.hpp"
#include "platform/code_page.hpp"
#include "tests/support/picture.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

class Font : public ::testing::Test {
protected:
    // Both corners belong to the area: {8, 19, 24, 37} is 17 by 19 pixels. Text in a colour other
    // than white does not count.
    int ink_in(Rect area) const {
        int count = 0;
        for (int y = area.y1; y <= area.y2; ++y) {
            for (int x = area.x1; x <= area.x2; ++x) count += screen.raster.pixel({x, y}) == Colour::white;
        }
        return count;
    }

    // Declaration order matters: the screen is built on the shared block, and text refers into the
    // screen.
    SharedScreen shared = SharedScreen::create_private();
    Screen screen{shared, GlyphSet::plotter};
    TextLayer& text = screen.text;
};

TEST_F(Font, EachSetHasItsNumberOfGlyphs) {
    const std::pair<GlyphSet, int> sizes[] = {{GlyphSet::standard, 185}, {GlyphSet::viewer, 186},
                                              {GlyphSet::plotter, 188},  {GlyphSet::reduced, 181},
                                              {GlyphSet::smallest, 167}, {GlyphSet::kodex, 167}};
    for (const auto& [set, size] : sizes) {
        int count = 0;
        for (int code = 0; code < 256; ++code) count += glyph_of(static_cast<char>(code), set)[0].length > 0;
        EXPECT_EQ(count, size);
    }
}

TEST_F(Font, ScalesAGlyphToItsCell) {
    text.set_vemo_shrift(25, 80, Colour::white);
    text.vemo_outtextxy_str({1, 1}, "П"_cp);
    // Two stems of 10 pixels and a bar of 4 between them make 24. The same count over a wider area
    // shows that nothing strays.
    EXPECT_EQ(ink_in({0, 4, 0, 13}) + ink_in({1, 4, 4, 4}) + ink_in({5, 4, 5, 13}), 24);
    EXPECT_EQ(ink_in({0, 0, 20, 30}), 24);
}

TEST_F(Font, BoxLinesJoinAtEveryCellSize) {
    for (const auto& [rows, columns] : {std::pair{25, 80}, {20, 70}, {16, 53}}) {
        screen.raster.set_mode(vga_mode);
        text.set_vemo_shrift(rows, columns, Colour::white);
        for (int row = 1; auto line : {"┌─┬─┐"_cp, "│ │ │"_cp, "├─┼─┤"_cp, "└─┴─┘"_cp}) {
            text.vemo_outtextxy_str({1, row++}, line);
        }
        const int w = text.cell_width();
        const int h = text.vemo_textheight();
        // With cells of 8 by 19 the corner is {3, 9}: the horizontals run from x 3 to 35, 33
        // pixels, and the verticals from y 9 to 66, 58 pixels. A gap at a cell's edge would break
        // the count.
        const Point corner{3 * w / 8, h - 1 - h / 2};
        for (int row : {0, 2, 3}) {
            EXPECT_EQ(ink_in({corner.x, corner.y + row * h, corner.x + 4 * w, corner.y + row * h}), 4 * w + 1);
        }
        for (int column : {0, 2, 4}) {
            EXPECT_EQ(ink_in({corner.x + column * w, corner.y, corner.x + column * w, corner.y + 3 * h}), 3 * h + 1);
        }
    }
}

TEST_F(Font, EveryGlyphStaysInsideItsCell) {
    for (const auto& [rows, columns] : {std::pair{25, 80}, {20, 70}}) {
        screen.raster.set_mode(vga_mode);
        text.set_vemo_shrift(rows, columns, Colour::white);
        for (int code = 0; code < 256; ++code) {
            // Every other column stays free to catch ink that runs over to the right: code 33 goes
            // to column 3, row 3, and column 4 must stay empty.
            const Cell cell{1 + 2 * (code % 32), 2 + code / 32};
            text.vemo_outtextxy_str(cell, std::string(1, static_cast<char>(code)));
            const Cell next{cell.column + 1, cell.row};
            EXPECT_EQ(ink_in(text.pixels_of({next, next})), 0) << code;
        }
        text.vemo_outtextxy_str({1, 11}, "Съешь же еще этих мягких французских булок, да выпей чаю."_cp);
        text.vemo_outtextxy_str({1, 12}, "СЪЕШЬ ЖЕ ЕЩЕ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК, ДА ВЫПЕЙ ЧАЮ!"_cp);
        text.vemo_outtextxy_str({1, 13}, "Плотность заряда..... √к [кг/м³] = 1.15; р₀ = -0.098 (5%)"_cp);
        test::Picture(screen.block).save("font-" + std::to_string(rows));
    }
}

TEST_F(Font, SwitchedOffItStillClears) {
    for (const auto& [way, tol] : {std::pair{1, 0}, {0, 1}}) {
        screen.raster.set_mode(vga_mode);
        text.set_vemo_shrift(25, 80, Colour::red, way, tol);
        text.vemo_setbkcolor(Colour::white);
        text.vemo_outtextxy_str({2, 2}, "WW", Clear::yes);
        // White is the background here, so a single red pixel of the letters would lower the
        // count.
        EXPECT_EQ(ink_in({8, 19, 24, 37}), 17 * 19);
        EXPECT_EQ(ink_in({0, 0, 60, 60}), 17 * 19);
    }
}

TEST_F(Font, CellOperationsMoveClearAndRule) {
    text.set_vemo_shrift(25, 80, Colour::white);
    text.vemo_gotoxy({1, 2});
    text.vemo_outtext("Шатун"_cp);
    // Source and target overlap in rows 2 to 24. Clearing rows 1 and 2 then leaves only the moved
    // text to be found.
    text.move_size({{1, 1}, {80, 24}}, {1, 2});
    text.clrfield({{1, 1}, {80, 2}});
    EXPECT_EQ(test::Picture(screen.block).find("Шатун").value().top_left(), (Point{8, 39}));
    EXPECT_EQ(text.vemo_image({{1, 1}, {80, 25}}), 0xFFFF);

    screen.raster.set_mode(vga_mode);
    text.set_vemo_pcgr(5, 5);
    text.line_pcgr({3, 2}, {7, 5});
    text.line_pcgr({3, 2}, {7, 2});
    EXPECT_EQ(ink_in({18, 29, 50, 29}), 33);
    // The first line's ends differ in both column and row; it must add nothing to the 33 pixels of
    // the level one.
    EXPECT_EQ(ink_in(screen.bounds()), 33);
}

}  // namespace
}  // namespace enginecalc
