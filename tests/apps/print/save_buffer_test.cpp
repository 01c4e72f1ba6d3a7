// A save buffer that is no file of the workspace's own: a link or a pipe planted at its name.
#include <sys/stat.h>

#include <filesystem>

#include "tests/apps/print/print_fixture.hpp"

namespace enginecalc::test {
namespace {

namespace fs = std::filesystem;

const std::string save_buffer = "print/demoprn.prn", outside = "../outside";

struct PlantedBuffer : PrintFixture {
    PlantedBuffer() {
        replace_file(outside, "untouched");
        replace_file("result/demotest.res", numbered_table(5));
    }

    void print_a_table() {
        start_resprint();
        screen.press(Key::enter);
    }
};

TEST_F(PlantedBuffer, OfALinkOrAPipeIsRefusedByNameAndThePrinterWaitsForNothing) {
    for (const bool is_pipe : {false, true}) {
        fs::remove(save_buffer);
        if (is_pipe) {
            ASSERT_EQ(mkfifo(save_buffer.c_str(), 0600), 0);
        } else {
            fs::create_symlink(fs::absolute(outside), save_buffer);
        }
        print_a_table();
        screen.picture().save(is_pipe ? "print-buffer-pipe" : "print-buffer-link");
        screen.press(Key::space);  // the message stays until it has been read
        EXPECT_EQ(screen.exit_code(), 2) << is_pipe;
        EXPECT_THAT(screen.output(), HasSubstr("На месте файла " + save_buffer)) << is_pipe;
    }
    EXPECT_EQ(read_file(outside), "untouched");
}

TEST_F(PlantedBuffer, OfADanglingLinkIsReplacedAndCreatesNothingOutside) {
    fs::create_symlink(fs::absolute("../created"), save_buffer);
    print_a_table();
    keep_page();
    finish();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save_buffer)));
    EXPECT_THAT(buffer(), ::testing::SizeIs(12));
    EXPECT_FALSE(fs::exists("../created"));
}

}  // namespace
}  // namespace enginecalc::test
