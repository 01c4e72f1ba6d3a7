#include "kit/screen/screen.hpp"

namespace enginecalc {

Screen Init_OBJ_CRACK(GlyphSet glyphs, Fallback fallback) {
    return {join_screen(fallback), glyphs};
}

Screen init_graph(GlyphSet glyphs, VideoMode mode) {
    SharedScreen& shared = join_screen(Fallback::open_window);
    Raster(shared.block()).set_mode(mode);
    return {shared, glyphs};
}

}  // namespace enginecalc
