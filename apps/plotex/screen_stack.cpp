/*
 * Copies the pixels of an area before it is covered and puts them back when the returned guard
 * dies. The index of an entry in `unwritten_` is also the number in its file's name, so guards
 * must die in the reverse order of their creation.
 */
#include "apps/plotex/screen_stack.hpp"

#include "platform/bytes.hpp"
#include "platform/file.hpp"
#include "platform/format.hpp"

namespace enginecalc::plotex {
namespace {

constexpr std::size_t header_size = 4 * sizeof(std::int16_t);

std::string file_at(std::size_t depth) {
    return format("graph\\%d.tmp", depth);
}

}  // namespace

ScreenStack::Saved ScreenStack::PushScreen(Area area) {
    const auto [x1, y1, x2, y2] = Units(screen_).pixels(area);
    std::string bytes;
    for (int edge : {x1, x2, y1, y2}) append_bytes(bytes, static_cast<std::int16_t>(edge));
    for (int y = y1; y <= y2; ++y) bytes += screen_.raster.get_image({x1, y, x2, y});
    const bool written = try_replace_file(file_at(unwritten_.size()), bytes);
    // The bytes hold at least the header, so an empty entry can only mean that the file has them.
    unwritten_.push_back(written ? "" : std::move(bytes));
    return Saved(*this);
}

void ScreenStack::PopScreen() {
    const std::string file = file_at(unwritten_.size() - 1);
    const std::string bytes = unwritten_.back().empty() ? read_file(file).value_or("") : std::move(unwritten_.back());
    unwritten_.pop_back();
    remove_file(file);
    // Comes after the pop: an unreadable file restores nothing, but the stack stays in step.
    if (bytes.size() < header_size) return;

    ByteReader reader(bytes);
    Rect area;
    for (int* edge : {&area.x1, &area.x2, &area.y1, &area.y2}) *edge = reader.take<std::int16_t>();
    const std::size_t row_size = Raster::image_size({area.x1, 0, area.x2, 0});
    // A file cut short still gives back its whole rows.
    for (int y = area.y1; y <= area.y2 && reader.remaining() >= row_size; ++y) {
        screen_.raster.put_image({area.x1, y}, reader.take_bytes(row_size));
    }
}

}  // namespace enginecalc::plotex
