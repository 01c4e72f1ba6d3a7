/*
 * Draws the plain widgets and answers hits and focus for them. Each widget paints itself straight
 * onto the desk's screen from its own area and colour, and the focus flag changes how keys and
 * swatches look, so a change of focus is followed by a repaint.
 */
#include "apps/plotex/widgets/object.hpp"

#include "apps/plotex/paint.hpp"

namespace enginecalc::plotex {

void MyObject::SetActive(bool focused) {
    active = focused;
    Show();
}

bool MyObject::IsIn(Point pixel) const {
    const Units units(desk.screen);
    return pixel.x >= units.unrounded_x(area.sx) && pixel.x <= units.unrounded_x(area.ex) &&
           pixel.y >= units.unrounded_y(area.sy) && pixel.y <= units.unrounded_y(area.ey);
}

void MyText::Show() {
    paint_text(desk.screen, area, str, color, Colour::black);
}

void MyKey::Press() {
    desk.events.forget();
    // Set here and not through `SetActive`, whose `Show` would paint the key raised instead of
    // down.
    active = true;
    paint(true);
}

void MyKey::paint(bool pressed) {
    paint_field(desk.screen, area, color, pressed ? -2 : 2);
    Area face = area.inset(3);
    if (pressed) {
        face.sx += 2;
        face.sy += 2;
    }
    paint_text(desk.screen, face, str, color, active ? Colour::white : Colour::black);
}

void MyColor::Show() {
    Raster& raster = desk.screen.raster;
    const Rect outline = Units(desk.screen).pixels(area);
    raster.bar(outline, color);
    raster.rectangle(outline, Colour::black);
    if (!active) return;
    // A black cross would not show on a black swatch.
    const Colour cross = color == Colour::black ? Colour::white : Colour::black;
    raster.line({outline.x1, outline.y1}, {outline.x2, outline.y2}, cross);
    raster.line({outline.x1, outline.y2}, {outline.x2, outline.y1}, cross);
}

}  // namespace enginecalc::plotex
