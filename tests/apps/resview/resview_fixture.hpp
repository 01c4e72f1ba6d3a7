#pragma once

#include <filesystem>

#include "kit/workfile/projects.hpp"
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {

/// Has no expanded memory, so that every test also shows that no screen file is left.
struct Resview : ::testing::Test {
    Resview() { driver.block().expanded_pages = 0; }
    ~Resview() override {
        if (!driver.exit_code()) driver.close_window();
        EXPECT_THAT(list_directory("."), ::testing::Each(::testing::Not(::testing::EndsWith(".bin"))));
    }

    void start(std::string_view menu) { driver.start("resview", {"1", "menu/" + std::string(menu) + ".cfg"}); }

    /// Puts a program in the workspace that only notes its arguments, one to a line, in the file "called".
    static void add_recorder(const std::string& name) {
        replace_file(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > called\n");
        std::filesystem::permissions(name, std::filesystem::perms::owner_all);
    }

    /// What a recorder was last started with; empty if none has been since the previous call.
    static std::string take_call() {
        const std::string arguments = read_file("called").value_or("");
        remove_file("called");
        return arguments;
    }

    static int help_topic() { return leading_integer(take_call()); }

    Workspace workspace;
    ScreenDriver driver;
};

}  // namespace enginecalc::test
