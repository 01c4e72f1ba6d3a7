/*
 * Checks the message boxes and notices by their pixels, the range they allow the pointer and the
 * input they consume. A message box blocks until it is acknowledged, so it runs in a thread of its
 * own while the test acts as the user through the shared screen.
 */
#include "ui/kit/boxes.hpp"

#include <thread>

#include "tests/support/eventually.hpp"
#include "tests/ui/kit/kit_fixture.hpp"

namespace enginecalc::test {
namespace {

struct Boxes : KitFixture {
    void settle() {
        ASSERT_TRUE(eventually([&] { return shared.wait_until_idle(std::chrono::milliseconds(10)); }));
    }
};

TEST_F(Boxes, AMessageHoldsThePointerUntilItIsAcknowledged) {
    const struct {
        Message message;
        MessageSize size;
        std::string_view text;
        Rect exit_button;
        int buttons;  ///< that acknowledge it; a key does if there are none
    } cases[] = {
        {Message::no_data, MessageSize::regular, "Нет данных", {223, 268, 415, 306}, right_button},
        {Message::print_error, MessageSize::compact, "Ошибка печати", {223, 239, 415, 277}, left_button},
        {Message::output_finished, MessageSize::regular, "Вывод информации", {223, 268, 415, 306}, 0},
    };
    mouse.mouse_reset([] { return true; });
    const Picture before = picture();
    for (const auto& box : cases) {
        // Without this, settle() could take the idleness of the previous box for that of the new
        // one.
        screen.block.idle_at = 0;
        std::jthread program([&] { message_box(screen, mouse, box.message, box.size); });
        settle();
        // The middle button acknowledges none of these boxes, so the box has to be there still.
        click({300, 270}, middle_button);
        settle();
        EXPECT_TRUE(picture().find(box.text, GlyphSet::standard));
        EXPECT_EQ(screen.input.pointer().range, box.exit_button);
        picture().save("message-" + std::to_string(box.buttons));

        // The click counts although {0, 0} lies outside the exit button. With no button listed,
        // F10 does the job.
        box.buttons != 0 ? click({0, 0}, box.buttons) : shared.deliver(Key::f10);
        // The box has to return before the test checks that the picture and the pointer's range
        // are restored.
        program.join();
        EXPECT_TRUE(picture() == before);
        EXPECT_EQ(screen.input.pointer().range, screen.bounds());
        // The acknowledging input must be used up, or the next reader of the keyboard would get
        // it.
        EXPECT_FALSE(screen.input.key_waiting());
    }
}

TEST_F(Boxes, OnlyTheLoadingNoticeStays) {
    const Picture before = picture();
    warning(screen, Warning::adjusting_settings);
    // The picture is compared after the call, so this notice may appear but must be gone on
    // return.
    EXPECT_TRUE(picture() == before);

    warning(screen, Warning::loading_results);
    EXPECT_EQ(picture().find("Подождите, загружаются", GlyphSet::standard).value().top_left(), (Point{151, 210}));
    EXPECT_EQ(screen.text.vemo_getcolor(), Colour::black);
    picture().save("warning");
}

}  // namespace
}  // namespace enginecalc::test
