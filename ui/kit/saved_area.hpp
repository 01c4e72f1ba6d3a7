// What lies under a box, a panel or a child program, kept until it is put back.
#pragma once

#include "kit/screen/screen.hpp"
#include "platform/expanded_memory.hpp"

namespace enginecalc {

/// A rectangle of the screen, in screen coordinates whatever the viewport. It is kept in horizontal strips, in
/// expanded memory or in a file; both are given up with this object, so no way out of a program leaves a file behind.
///
///     const SavedArea under = save_rect(screen, box, "box.bin");
///     ...
///     under.restore_rect();
class SavedArea {
public:
    /// Takes the file when `ems_slot` is null. A `Failure` if that cannot be written.
    SavedArea(ScreenBlock& block, Rect area, std::string file, std::size_t strip_limit,
              std::unique_ptr<ExpandedPages> ems_slot);
    SavedArea(SavedArea&&) = default;
    ~SavedArea();

    /// Puts the pixels back, as often as asked. A `Failure` if the file has been removed meanwhile.
    void restore_rect() const;

private:
    void write_screen_file() const;
    void restore_screen_file() const;

    ScreenBlock& block_;
    std::vector<Rect> strips_;  ///< from the top down; none once moved from
    std::string file_;
    std::unique_ptr<ExpandedPages> ems_slot_;
};

/// Saves to expanded memory when it has room, otherwise to the file.
[[nodiscard]] SavedArea save_rect(Screen& screen, Rect area, std::string file);

/// Always saves to the file, in strips of at most 4000 bytes.
[[nodiscard]] SavedArea save_screen_file(Screen& screen, Rect area, std::string file);

}  // namespace enginecalc
