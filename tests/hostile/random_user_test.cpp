// Every interactive program gets random keys and clicks, with and without a mouse and expanded memory.
#include "apps/print/settings.hpp"
#include "kit/workfile/projects.hpp"
#include "kit/workfile/store.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "tests/hostile/dice.hpp"
#include "tests/hostile/sample_tables.hpp"
#include "tests/hostile/thoroughness.hpp"
#include "tests/support/fake_lp.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {
namespace {

using enum Key;

// clang-format off
constexpr Key command_keys[] = {
    f1, ctrl_f1, f3, f3, f6, f6, f10, alt_b, alt_f1, alt_f2, alt_f3, alt_f4,
    home, end, page_up, page_down, ctrl_page_up, ctrl_page_down, ctrl_left, ctrl_right, ctrl_up, ctrl_down,
    insert, del, backspace, space, shift_tab,
};
// clang-format on
constexpr std::string_view number_characters = "0123456789-.,e";

struct RandomUser : ::testing::Test {
    /// Starts the program again, with one of `starts`, whenever the user has left it.
    void use(std::string_view name, const std::vector<Arguments>& starts, int usual_events) {
        // Both files exist before the directory is listed, so that a printout which creates them
        // does not look like something left behind.
        for (const char* file : {"lp", "lp.out"}) replace_file(file, "");
        const std::vector<std::string> entries = list_directory(".");
        const int events = usual_events * thoroughness();
        int sittings = 0;
        for (int done = 0; done < events && !HasFailure(); ++sittings) {
            SCOPED_TRACE("sitting " + std::to_string(sittings));
            ScreenDriver driver;
            equip(driver.block(), sittings);
            driver.start(name, dice.pick(starts));
            // A program that ends at once would use up no events, and the loop would start it
            // again for ever.
            ASSERT_EQ(driver.exit_code(), std::nullopt) << driver.output();
            const int last = std::min(done + longest_sitting, events);
            for (; done < last && !driver.exit_code(); ++done) act(driver);
            driver.close_window();
            expect_sound_end(driver);
            EXPECT_EQ(list_directory("."), entries);
            EXPECT_THAT(list_directory("graph"), ::testing::Each(::testing::Not(::testing::EndsWith(".tmp"))));
        }
        std::printf("%d events in %d sittings\n", events, sittings);
    }

    void equip(ScreenBlock& block, int sitting) {
        // The periods 2, 3 and 5 share no factor, so 30 sittings in a row meet every combination
        // of these three choices. Sitting 14, for example, has no mouse, has its setting at 0 as
        // well and is given no expanded pages.
        if (sitting % 2 == 1) block.expanded_pages = dice.below(24);
        block.has_mouse = sitting % 5 != 4;
        Store store(StoreVariant::c);
        store.write<std::int16_t>(mouse_setting, sitting % 3 != 2 ? mouse_in_use : 0);
        store.write<std::int16_t>(printing::port_setting, dice.below(2));
        lp.install(dice.below(2));
        // The tables go into the block's memory, where the far pointers that the Dataprint test
        // passes as arguments must find them.
        add_sample_tables(block.memory);
    }

    void act(ScreenDriver& driver) {
        const int buttons = dice.one_in(8) ? dice.below(8) : left_button;
        // Five of the twelve numbers fall to the default, so the moving keys are the most frequent
        // event.
        switch (dice.below(12)) {
            case 0: return driver.press(static_cast<Key>(1 + dice.below(400)));
            case 1: return driver.press(character_key(dice.pick(number_characters)));
            case 2:
            case 3: return driver.press(dice.pick(command_keys));
            case 4:
            case 5: return driver.click(something_drawn(driver.block()), buttons);
            case 6: return driver.set_mouse({something_drawn(driver.block()), dice.one_in(3) ? buttons : 0});
            default: return driver.press(dice.pick(moving_keys));
        }
    }

    /// Mostly a letter or an edge, for blind clicks would seldom hit a button.
    Point something_drawn(const ScreenBlock& block) {
        // A place counts as drawn on where its cell differs from the one below, which is why the
        // last row is never chosen. On a screen with no such place the one chance in a hundred
        // ends the loop, after about a hundred tries.
        for (;;) {
            const Point at{dice.below(block.mode.width), dice.below(block.mode.height - 1)};
            if (block.row(at.y)[at.x] != block.row(at.y + 1)[at.x] || dice.one_in(100)) return at;
        }
    }

    /// The programs that it has started print to the same console.
    static void expect_sound_end(ScreenDriver& driver) {
        EXPECT_LE(driver.exit_code(), Failure::default_exit_code) << driver.output();
        for (const char* sign : {"Внутренняя ошибка", "Sanitizer", "runtime error", "Assertion", "terminate"}) {
            EXPECT_THAT(driver.output(), ::testing::Not(HasSubstr(sign)));
        }
    }

    // Even a user who never leaves is cut off here, so 600 events make at least four sittings and
    // bring different equipment.
    static constexpr int longest_sitting = 150;

    /// Those that lead on come up more often than those that lead out.
    std::vector<Key> moving_keys{enter, enter, enter, enter, down, down, down, down, up, left, right, tab, escape};
    Workspace workspace;
    FakeLp lp;
    Dice dice;
};

TEST_F(RandomUser, Shell) {
    workspace.calculate_all();
    // The list holds one start without arguments; an empty list would leave nothing to pick.
    use("enginecalc", {{}}, 600);
}

TEST_F(RandomUser, Kodex) {
    use("kodex", {{}, {"1"}, {"2"}, {"2"}}, 600);
}

TEST_F(RandomUser, Resview) {
    workspace.calculate_all();
    use("resview", {{"1", "menu\\results.cfg"}, {"2", "menu\\tep5.cfg"}, {"1", "menu\\fors.cfg"}}, 600);
}

TEST_F(RandomUser, Resprint) {
    // The second calculation writes the tep5 table that both starts name.
    workspace.calculate({"techspec", "thermal 5"});
    use("resprint",
        {{"1", "print\\vyvod.cfg", "0", "result\\****tep5.res", "0", "0"},
         {"2", "print\\vyvodbl.cfg", "1", "result\\****tep5.res", "2", "9"}},
        600);
}

TEST_F(RandomUser, Dataprint) {
    // A scratch copy, laid out only to learn the pointers. They hold in the program because equip
    // lays out the same tables in a block of the same size.
    std::vector<char> memory(sizeof ScreenBlock::memory);
    const SampleTables tables = add_sample_tables(memory);
    std::vector<Arguments> starts;
    for (const FarPointer record : tables.records) {
        starts.push_back({"2", "print\\dataprint.cfg", far_pointer_text(tables.list), far_pointer_text(record)});
    }
    use("dataprint", starts, 600);
}

TEST_F(RandomUser, Plotex) {
    workspace.calculate_all();
    // Each test has its own fixture, so the extra f10 keys, 2 of now 15, stay in this one.
    moving_keys.insert(moving_keys.end(), {f10, f10});
    use("plotex", {{}, {"/mEGA", "/n2"}, {"/mVGA", "/n1"}, {"/m800", "/n3"}}, 600);
}

TEST_F(RandomUser, Help) {
    std::string text = "&Long\n";
    for (std::size_t length = 1; length < 100; ++length) text += std::string(length, 'x') + '\n';
    replace_file("help/long.txt", text);
    // The index is made from the text just written, so this has to come after it; the first start
    // below needs both files.
    workspace.run("helpindex", {"help/long"});
    use("help", {{"1", "help\\long.cmd", "help\\long.txt"}, {"1", "help\\shell.cmd", "help\\shell.txt"}}, 300);
}

}  // namespace
}  // namespace enginecalc::test
