#pragma once

#include <filesystem>

#include "kit/workfile/projects.hpp"
#include "platform/directories.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {

/// Has no expanded memory, so that every test also shows that no screen file is left.
struct Resview : ::testing::Test {
    Resview() { driver.block().expanded_pages = 0; }
    ~Resview() override {
        if (!driver.exit_code()) driver.close_window();
        EXPECT_THAT(list_directory("."), ::testing::Each(::testing::Not(::testing::EndsWith(".bin"))));
    }

    /// The viewer of an installation of its own, whose siblings are only those that a test puts there.
    void start(std::string_view menu) {
        driver.start(installation.program(), {"1", "menu/" + std::string(menu) + ".cfg"});
    }

    /// Puts a program beside the viewer that only notes its arguments, one to a line, in the file "called".
    void add_recorder(std::string_view name) const { installation.add_recorder(name); }

    /// What a recorder was last started with; empty if none has been since the previous call.
    static std::string take_call() {
        const std::string arguments = read_file("called").value_or("");
        remove_file("called");
        return arguments;
    }

    static int help_topic() { return leading_integer(take_call()); }

    Workspace workspace;
    Installation installation{"resview"};
    ScreenDriver driver;
};

}  // namespace enginecalc::test
