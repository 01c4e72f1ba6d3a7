/*
 * Both ways to start join the shared screen; the second also sets its mode before building on it.
 */
#include "kit/screen/screen.hpp"

namespace enginecalc {

Screen Init_OBJ_CRACK(GlyphSet glyphs) {
    return {join_screen(), glyphs};
}

Screen init_graph(GlyphSet glyphs, VideoMode mode) {
    SharedScreen& shared = join_screen();
    Raster(shared.block()).set_mode(mode);
    return {shared, glyphs};
}

}  // namespace enginecalc
