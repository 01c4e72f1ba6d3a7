#include "platform/paths.hpp"

#include "platform/directories.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

TEST(Paths, TakeEitherSlashAndAnyCaseButPreferTheExactSpelling) {
    const test::Workspace workspace;
    replace_file("result/ключAB.res", "");
    EXPECT_EQ(real_path("WORKFILE\\WorkMoni.dat"), "workfile/workmoni.dat");
    EXPECT_EQ(real_path("RESULT/КЛЮЧab.RES"), "result/ключAB.res");
    EXPECT_EQ(real_path("RESULT\\New.res"), "result/New.res");

    std::fclose(std::fopen("result/ключab.res", "w"));
    EXPECT_EQ(real_path("RESULT\\ключab.res"), "result/ключab.res");
}

TEST(Paths, AProgramOfTheWorkspaceHidesTheInstalledOne) {
    const test::Workspace workspace;
    EXPECT_EQ(program_path("help\\help.exe"), sibling_program("help"));
    replace_file("help/help", "");
    EXPECT_EQ(program_path("HELP\\HELP.EXE"), "help/help");
    EXPECT_EQ(run_child("help\\help.exe", {}), Child::not_started);
}

}  // namespace
}  // namespace enginecalc
