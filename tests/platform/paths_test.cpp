/*
 * Checks how names written with backslashes and in any case are resolved, first to files of the
 * workspace and then to programs. Files planted under the programs' names show which of them a
 * workspace can override.
 */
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
    // No such file exists, so the directory takes its real spelling and the new name keeps the one
    // given.
    EXPECT_EQ(real_path("RESULT\\New.res"), "result/New.res");

    // Now two names differ only in case; without the exact match this request would lead to
    // `ключAB.res`.
    std::fclose(std::fopen("result/ключab.res", "w"));
    EXPECT_EQ(real_path("RESULT\\ключab.res"), "result/ключab.res");
}

TEST(Paths, TheSuitesProgramsAreTheInstalledOnesAndOnlyThePrinterDriverMayBeTheWorkspaces) {
    const test::Workspace workspace;
    for (const char* planted : {"help/help", "resview", "resview.exe", "RESVIEW.EXE", "print/resprint"}) {
        replace_file(planted, "");
    }
    EXPECT_EQ(program_path("help\\help.exe"), sibling_program("help"));
    EXPECT_EQ(program_path("HELP\\HELP.EXE"), sibling_program("help"));
    for (const char* name : {"resview", "resview.exe", "RESVIEW.EXE"}) {
        EXPECT_EQ(program_path(name), sibling_program("resview")) << name;
    }
    EXPECT_EQ(program_path("print\\resprint.exe"), sibling_program("resprint"));

    // The installed driver is the answer until the workspace has one of its own.
    EXPECT_EQ(program_path("print\\printer.exe"), sibling_program("printer"));
    replace_file("print/printer", "");
    EXPECT_EQ(program_path("print\\printer.exe"), "print/printer");
    EXPECT_EQ(run_child("print\\printer.exe", {}), Child::not_started);
}

}  // namespace
}  // namespace enginecalc
