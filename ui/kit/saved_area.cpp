/*
 * Keeps a copy of a screen rectangle and puts it back on request, from expanded memory if it was
 * given a slot and otherwise from a file. The constructor settles which, and the other methods
 * tell by whether ems_slot_ is null. Saving and restoring go through the same strips_ in the same
 * order. The destructor removes the file, so the area can be restored, even repeatedly, only while
 * the object lives.
 */
#include "ui/kit/saved_area.hpp"

#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/paths.hpp"

namespace enginecalc {
namespace {

constexpr std::size_t small_strip_limit = 4000;

/// Each strip is the tallest one whose image has at most `limit` bytes.
std::vector<Rect> strips_of(Rect area, std::size_t limit) {
    std::vector<Rect> strips;
    // If 40 rows fit the limit, rows 0 to 99 become 0-39, 40-79 and 80-99. A single row is taken
    // even if it exceeds the limit, so the loop always moves down.
    for (Rect strip = area; strip.y1 <= area.y2; strip = {area.x1, strip.y2 + 1, area.x2, area.y2}) {
        while (strip.y2 > strip.y1 && Raster::image_size(strip) > limit) --strip.y2;
        strips.push_back(strip);
    }
    return strips;
}

/// Two pixels to a byte, and two pages to spare for the room that whole rows leave unused.
int pages_for(Rect area) {
    // If a page holds 16384 bytes, an area of 640 by 100 needs 32005 / 16384 = 1, plus 2, so 3
    // pages.
    return (area.width() * area.height() / 2 + 5) / static_cast<int>(ExpandedPages::page_size) + 2;
}

}  // namespace

// The area is clipped to the screen first. If nothing is left there are no strips, and no file is
// written, read or removed.
SavedArea::SavedArea(ScreenBlock& block, Rect area, std::string file, std::size_t strip_limit,
                     std::unique_ptr<ExpandedPages> ems_slot)
    : block_(block),
      strips_(strips_of(area.intersection(block.mode.bounds()), strip_limit)),
      file_(std::move(file)),
      ems_slot_(std::move(ems_slot)) {
    if (ems_slot_) {
        const Raster raster(block_);
        // Strip k goes to page k, so the strip limit must not exceed the page size; save_rect
        // passes the page size itself.
        for (std::size_t k = 0; k < strips_.size(); ++k) ems_slot_->ems_map(k) = raster.get_image(strips_[k]);
    } else if (!strips_.empty()) {
        write_screen_file();
    }
}

SavedArea::~SavedArea() {
    if (!ems_slot_ && !strips_.empty()) remove_file(file_);
}

void SavedArea::restore_rect() const {
    if (ems_slot_) {
        Raster raster(block_);
        for (std::size_t k = 0; k < strips_.size(); ++k) raster.put_image(strips_[k].top_left(), ems_slot_->ems_map(k));
    } else if (!strips_.empty()) {
        restore_screen_file();
    }
}

void SavedArea::write_screen_file() const {
    const Raster raster(block_);
    std::string bytes;
    // The images are joined without any sizes between them. restore_screen_file finds the borders
    // again from image_size of the same strips.
    for (Rect strip : strips_) bytes += raster.get_image(strip);
    if (!try_replace_file(file_, bytes)) throw Failure("Cannot write");
}

void SavedArea::restore_screen_file() const {
    constexpr int exit_code = 255;
    const auto bytes = read_file(file_);
    if (!bytes) {
        throw Failure("Ошибка при открытии файла " + native_name(file_) + " \n\r" + "Не могу востановить меню",
                      exit_code, Then::wait_for_key);
    }

    Raster raster(block_);
    std::string_view rest = *bytes;
    for (Rect strip : strips_) {
        const std::string_view image = rest.substr(0, Raster::image_size(strip));
        raster.put_image(strip.top_left(), image);
        // Takes off what substr really gave, which can be less than image_size at the end of a
        // short file, so the view stays within its bytes.
        rest.remove_prefix(image.size());
    }
}

// Without a slot from ems_alloc, the same strips go to the file instead.
SavedArea save_rect(Screen& screen, Rect area, std::string file) {
    return {screen.block, area, std::move(file), ExpandedPages::page_size,
            ExpandedPages::ems_alloc(screen.block, pages_for(area))};
}

SavedArea save_screen_file(Screen& screen, Rect area, std::string file) {
    return {screen.block, area, std::move(file), small_strip_limit, nullptr};
}

}  // namespace enginecalc
