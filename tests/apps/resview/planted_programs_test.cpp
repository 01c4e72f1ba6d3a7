// Programs named like the suite's, placed in the workspace, never run in place of the suite's own.
#include <filesystem>

#include "tests/apps/resview/resview_fixture.hpp"

namespace enginecalc::test {
namespace {

TEST_F(Resview, ProgramsOfTheWorkspaceNamedLikeTheSuitesNeverRun) {
    // Names are found in any letter case: "RESVIEW.EXE" would be resview.exe here.
    for (const char* name : {"help/help", "help/help.exe", "resview", "resview.exe", "print/resprint"}) {
        replace_file(name, "#!/bin/sh\necho \"$0\" >> planted\n");
        std::filesystem::permissions(name, std::filesystem::perms::owner_all);
    }
    replace_file("menu/own.cfg",
                 "2\n2\n2 2 \na \nb \nc.bin \nd \n"
                 "menu \n255 \n2\n2\n1\n1\nRun\n1 1 \ns%d.bin\n"
                 "spawn\n0 255 \n0\n0\n3\n0\nRESVIEW.EXE\nmenu/own.cfg\n0 0 \n\n");
    add_recorder("help");
    add_recorder("resview");
    start("own");
    driver.press(Key::f1);
    EXPECT_THAT(take_call(), HasSubstr("a\nb\nc.bin\n")) << "the installed help viewer shows the menu's help";
    driver.press(Key::enter);
    EXPECT_EQ(take_call(), "menu/own.cfg\n") << "the installed viewer runs the menu's item";
    EXPECT_FALSE(file_exists("planted")) << read_file("planted").value_or("");
}

}  // namespace
}  // namespace enginecalc::test
