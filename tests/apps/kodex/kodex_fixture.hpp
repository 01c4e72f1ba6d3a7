#pragma once

#include "kit/workfile/projects.hpp"
#include "platform/directories.hpp"
#include "tests/support/screen_driver.hpp"

namespace enginecalc::test {

inline constexpr std::string_view existing_question = "Вы хотите работать с существующим ключом ?";
inline constexpr std::string_view new_question = "Вы хотите создать новый ключ ?";
inline constexpr std::string_view list_heading = "Выберите Ваш ключ";

/// Has no expanded memory, so that every test also shows that no screen file is left.
struct Kodex : ::testing::Test {
    Kodex() { driver.block().expanded_pages = 0; }
    ~Kodex() override {
        if (!driver.exit_code()) driver.close_window();
        EXPECT_THAT(list_directory("."), ::testing::Not(::testing::Contains(::testing::EndsWith(".bin"))));
    }

    void start_with_mouse() {
        driver.start("kodex", {"2"});
        ASSERT_TRUE(driver.block().pointer.visible);
    }

    /// The projects "k01z" to "k25z", described as "project 01" and so on.
    static void add_projects() {
        for (int number = 101; number <= 125; ++number) {
            const std::string digits = std::to_string(number).substr(1);
            create_key_files(*DataKey::parse("k" + digits + "z"), {"project " + digits}, false);
        }
        write_current_key(*DataKey::parse("demo"));
    }

    Workspace workspace;
    ScreenDriver driver;
};

}  // namespace enginecalc::test
