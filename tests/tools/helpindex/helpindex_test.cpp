/*
 * Checks that helpindex writes the positions of the '&' marks of NAME.txt into NAME.cmd, and that
 * wrong calls leave no index behind.
 */
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(Helpindex, ReplacesTheIndexWithThePositionsOfTheMarks) {
    const Workspace workspace;
    replace_file("a-long-base-name.txt", "ab&cd&");
    // Longer than the new index, so leftover old bytes would show.
    replace_file("a-long-base-name.cmd", std::string(40, 'x'));
    EXPECT_EQ(workspace.run("helpindex", {"a-long-base-name"}).exit_code, 0);
    // The marks stand at offsets 2 and 5, each stored in four bytes, low byte first. The length 8
    // is given because the string holds zeros.
    EXPECT_EQ(read_file("a-long-base-name.cmd"), std::string("\2\0\0\0\5\0\0\0", 8));
}

TEST(Helpindex, TouchesNothingWithoutAText) {
    const Workspace workspace;
    for (const char* command : {"helpindex", "helpindex a b"}) {
        EXPECT_THAT(workspace.refusal(command),
                    ::testing::StartsWith("Неправильный запуск программы\n\nhelpindex ИМЯ: строит указатель"));
    }
    EXPECT_THAT(workspace.refusal("helpindex absent"), HasSubstr("absent.txt"));
    EXPECT_FALSE(file_exists("absent.cmd"));
}

}  // namespace
}  // namespace enginecalc
