/*
 * Draws a bevelled frame as two L-shaped polygons, one along the top and left, the other along the
 * bottom and right. `Frames` keeps the current style, which `setram` changes in part and `getram`
 * returns whole.
 */
#include "kit/screen/frames.hpp"

namespace enginecalc {

void draw_frame(Raster& raster, Rect outline, Relief relief, const FrameStyle& style) {
    const Rect& out = outline;
    // The edges are inclusive, hence the -1: a bevel of 1 puts the inner outline on the outer one,
    // and a bevel of 3 puts it two pixels in.
    const Rect in = outline.inset(style.bevel_x - 1, style.bevel_y - 1);
    const Point top_left[] = {{out.x1, out.y1}, {out.x2, out.y1}, {in.x2, in.y1},
                              {in.x1, in.y1},   {in.x1, in.y2},   {out.x1, out.y2}};
    const Point bottom_right[] = {{out.x1, out.y2}, {in.x1, in.y2},   {in.x2, in.y2},
                                  {in.x2, in.y1},   {out.x2, out.y1}, {out.x2, out.y2}};
    // A raised frame is light at the top left and dark at the bottom right, a sunken one the
    // reverse.
    const auto bevel_colour = [&](Relief lit_when) {
        return relief == Relief::flat ? style.face : relief == lit_when ? style.light : style.dark;
    };

    // Comes first, because `in` includes the innermost pixels of the bevels, which the polygons
    // then cover.
    if (style.fill) raster.bar(in, style.face);
    raster.fill_polygon(top_left, bevel_colour(Relief::raised));
    raster.fill_polygon(bottom_right, bevel_colour(Relief::sunk));
}

void Frames::setram(const FrameChange& change) {
    const FrameStyle old = vemoramka;
    vemoramka = {change.light.value_or(old.light),     change.dark.value_or(old.dark),
                 change.face.value_or(old.face),       change.bevel_x.value_or(old.bevel_x),
                 change.bevel_y.value_or(old.bevel_y), change.fill.value_or(old.fill)};
}

// Every member is set, so handing the result to `setram` restores the whole style.
FrameChange Frames::getram() const {
    const auto& [light, dark, face, bevel_x, bevel_y, fill] = vemoramka;
    return {light, dark, face, bevel_x, bevel_y, fill};
}

}  // namespace enginecalc
