/*
 * Saves parts of the patterned screen, in expanded memory or in a file, paints over them and
 * checks that restoring brings back every pixel. It also checks that the file and the memory pages
 * are released afterwards, and that a file that cannot be written or has vanished is reported as a
 * failure.
 */
#include "ui/kit/saved_area.hpp"

#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "tests/ui/kit/kit_fixture.hpp"

namespace enginecalc::test {
namespace {

using SavedAreas = KitFixture;

TEST_F(SavedAreas, ComeBackPixelForPixelAndLeaveNothingBehind) {
    // The whole screen stays in memory with 11 free pages and goes to a file with 10. In the third
    // case 101 pixels need 51 bytes a row, the odd one taking a byte of its own, so ten rows in
    // one strip make 51 * 10 + 4 = 514 bytes. The fourth area reaches beyond the screen.
    const struct {
        decltype(&save_rect) save;
        Rect area;
        int free_pages;
        std::size_t file_size;  ///< two pixels to a byte and four bytes for each strip; 0 if there is no file
    } cases[] = {
        {save_rect, {0, 0, 639, 479}, 11, 0},
        {save_rect, {0, 0, 639, 479}, 10, 320 * 480 + 4 * 10},
        {save_rect, {3, 5, 103, 14}, 0, 51 * 10 + 4},
        {save_rect, {600, 400, 900, 700}, 256, 0},
        {save_screen_file, {0, 0, 639, 479}, 256, 320 * 480 + 4 * 40},
    };
    const Picture before = picture();
    for (const auto& [save, area, free_pages, file_size] : cases) {
        screen.block.expanded_pages = free_pages;
        {
            // The inner block ends the life of `saved` before the file and the pages are checked.
            const SavedArea saved = save(screen, area, "area.bin");
            EXPECT_EQ(read_file("area.bin").value_or("").size(), file_size);
            // Without this damage the comparison would pass even if nothing were restored.
            screen.raster.bar(area, Colour::white);
            saved.restore_rect();
        }
        EXPECT_TRUE(picture() == before);
        EXPECT_FALSE(file_exists("area.bin"));
        EXPECT_EQ(screen.block.expanded_pages, free_pages);
    }
}

TEST_F(SavedAreas, FailWhenTheirFileCannotBeWrittenOrHasGone) {
    EXPECT_THAT([&] { (void)save_screen_file(screen, screen.bounds(), "nowhere/area.bin"); },
                ::testing::ThrowsMessage<Failure>("Cannot write"));

    const SavedArea saved = save_screen_file(screen, screen.bounds(), "area.bin");
    // The file goes between saving and restoring, so the failure has to come from `restore_rect`.
    remove_file("area.bin");
    EXPECT_THAT([&] { saved.restore_rect(); },
                ::testing::ThrowsMessage<Failure>(HasSubstr("Ошибка при открытии файла area.bin")));
}

}  // namespace
}  // namespace enginecalc::test
