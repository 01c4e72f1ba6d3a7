/*
 * Runs the enginecalc command line in a fresh workspace and checks its output, its refusals and
 * the files it leaves. A test mostly changes the workspace through `succeeds`, which expects exit
 * code 0 and returns the output, or through `refusal`, which gives the message of a command that
 * must fail. State passes from one command to the next only by the workspace's files:
 * workfile/workmoni.dat names the current project, and `new` and `use` change it. The order of the
 * commands in a test therefore matters.
 */
#include <filesystem>
#include <functional>
#include <ranges>

#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;
using ::testing::Not;

// Counts the bytes that begin a character, leaving out UTF-8 continuation bytes, 10xxxxxx: "б" is
// D0 B1, and D0 counts while B1 does not. This equals the width on the screen for text whose
// characters take one column each.
std::size_t columns(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

class Commands : public ::testing::Test {
protected:
    std::string succeeds(const Arguments& arguments) const {
        const Outcome outcome = workspace.run("enginecalc", arguments);
        EXPECT_EQ(outcome.exit_code, 0) << outcome.output;
        return outcome.output;
    }

    Workspace workspace;
};

TEST_F(Commands, InputsOfOneProjectLoadIntoAnother) {
    workspace.load_engine("diesel-v8");
    // A decimal comma is accepted, and the value is listed with a point.
    succeeds({"set", "AB0016", "121,5"});
    const std::string inputs = succeeds({"inputs"});
    EXPECT_THAT(inputs, HasSubstr("AB0016 121.5      # Диаметр цилиндра [мм]\n"));
    replace_file("saved.txt", inputs);

    succeeds({"new", "проб"});
    // `new` has made "проб" the current project, so this is the value a new project starts with
    // and not the 121.5 set in demo. The load below must then reproduce the saved listing byte for
    // byte.
    EXPECT_EQ(succeeds({"get", "AB0016"}), "110\n");
    succeeds({"load", "saved.txt"});
    EXPECT_EQ(succeeds({"inputs"}), inputs);
}

TEST_F(Commands, TheReadmesCommandsGiveEachSampleAProjectOfItsOwn) {
    const std::string readme = read_required_file(SOURCE_DIR "/README.md");
    constexpr std::string_view prompt = "    ./run ";
    int commands = 0;
    for (std::string_view line : split_lines(readme)) {
        // Commands with a "#" are left out. The rest are split at every single space, so a double
        // space in the README would pass an empty argument.
        if (!line.starts_with(prompt) || line.find('#') != line.npos) continue;
        Arguments words;
        for (auto word : std::views::split(line.substr(prompt.size()), ' '))
            words.emplace_back(word.begin(), word.end());
        succeeds(words);
        ++commands;
    }
    // Fails when the README's layout changes and the prompt no longer matches, which would
    // otherwise let the loop pass without running a command. A command added to the README needs
    // this number changed.
    EXPECT_EQ(commands, 8);
    succeeds({"use", "d120"});
    EXPECT_EQ(succeeds({"get", "AB0016"}), "120\n");
    EXPECT_EQ(succeeds({"get", "AA0002"}), "1\n");
    EXPECT_THAT(workspace.table("tep5"), HasSubstr("69.7"));
    succeeds({"use", "vee8"});
    EXPECT_EQ(succeeds({"get", "AB0015"}), "8\n");
    EXPECT_EQ(succeeds({"get", "AA0002"}), "2\n");
}

TEST_F(Commands, InitOverwritesNothing) {
    succeeds({"set", "AB0016", "120"});
    succeeds({"new", "next"});
    // An engine file that the user has changed, a current project other than demo and a changed
    // value in demo: init has to leave all three alone.
    replace_file("engines/diesel-v8.txt", "mine");
    succeeds({"init"});
    EXPECT_EQ(read_file("engines/diesel-v8.txt"), "mine");
    EXPECT_EQ(read_file("workfile/workmoni.dat"), "next");
    succeeds({"use", "demo"});
    EXPECT_EQ(workspace.get("AB0016"), 120);

    succeeds({"-C", "deep/er", "init"});
    EXPECT_EQ(succeeds({"-C", "deep/er", "get", "MOUSE"}), "-1\n");
}

TEST_F(Commands, LoadChecksTheWholeFileFirstAndNamesTheLine) {
    // 1e39 is a number but lies beyond the largest float, about 3.4e38; "AB00150" has one digit
    // too many.
    for (const char* line :
         {"AB0015 six", "AB0015", "AB0015 1 2", "AB0015 1e39", "NOSUCH 1", "AB00150 1", "PAGE 0.5"}) {
        // The bad line is the third, since the blank one counts too. The first line is valid and
        // would set 120, so the 110 found below proves that nothing is stored before the whole
        // file has been checked.
        replace_file("bad.txt", std::string("AB0016 120 # fine\n\n") + line + '\n');
        EXPECT_THAT(workspace.refusal("enginecalc load bad.txt"), HasSubstr("bad.txt, строка 3")) << line;
        EXPECT_EQ(workspace.get("AB0016"), 110);
    }
}

TEST_F(Commands, WrongUseFails) {
    for (std::string words : {"frobnicate", "new demo", "new a/bc", "new abc", "use none", "get", "get NOSUCH",
                              "calc none", "calc techspec 1", "calc thermal 7", "show absent", "-C absent inputs"}) {
        EXPECT_NE(workspace.refusal("enginecalc " + words), "");
    }
}

TEST_F(Commands, OutsideAWorkspaceEveryWorkspaceCommandNamesInit) {
    ASSERT_TRUE(make_directory("elsewhere"));
    // The empty string stands for enginecalc with no command.
    for (std::string words : {"", "new abcd", "use demo", "load engines/diesel-v8.txt", "inputs", "set AB0016 120",
                              "get AB0016", "calc", "calc techspec"}) {
        EXPECT_THAT(workspace.refusal("enginecalc -C elsewhere " + words),
                    HasSubstr("рабочий каталог создает команда enginecalc init\n"))
            << words;
    }
    // A refused command must not leave a half-made workspace behind either.
    EXPECT_THAT(list_directory("elsewhere"), ::testing::IsEmpty());
}

TEST_F(Commands, LoadAndShowLookInTheWorkspaceAndThenWhereTheyWereStarted) {
    ASSERT_TRUE(make_directory("inner"));
    succeeds({"-C", "inner", "init"});
    const Outcome listed = workspace.run("enginecalc", {"-C", "inner", "inputs"});
    // Equal only when nothing went to standard error, so a listing redirected to a file is
    // complete and loads again.
    EXPECT_EQ(listed.output, listed.standard_output);
    std::string inputs = listed.standard_output;
    const std::size_t bore = inputs.find("AB0016 110 ");
    ASSERT_NE(bore, inputs.npos);
    // The 11 characters of "AB0016 110 " give way to as many, so the rest of the listing stays as
    // it was. `replace` changes `inputs` itself and returns it.
    replace_file("my.txt", inputs.replace(bore, 11, "AB0016 125 "));
    succeeds({"-C", "inner", "load", "my.txt"});
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "125\n");

    // The workspace's own file comes first.
    replace_file("inner/my.txt", "AB0016 130\n");
    succeeds({"-C", "inner", "load", "my.txt"});
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "130\n");

    replace_file("table.res", "┌─┐\r\n"_cp);
    EXPECT_EQ(succeeds({"-C", "inner", "show", "table.res"}), "┌─┐\n");

    const std::string here = std::filesystem::current_path().string();
    // With -C the workspace and the starting directory differ and both are named; without it they
    // are the same, and the message names one.
    EXPECT_EQ(workspace.refusal("enginecalc -C inner load absent.txt"),
              "Нет файла \"absent.txt\" ни в рабочем каталоге " + here + "/inner, ни в каталоге " + here + "\n");
    EXPECT_EQ(workspace.refusal("enginecalc show absent.res"),
              "Нет файла \"absent.res\" в рабочем каталоге " + here + "\n");
}

TEST_F(Commands, ANameWithADotOrASlashMeansAFileWhereTheCommandWasStarted) {
    ASSERT_TRUE(make_directory("inner"));
    ASSERT_TRUE(make_directory("sub"));
    succeeds({"-C", "inner", "init"});
    replace_file("inner/my.txt", "AB0016 130\n");
    // The two files hold different values, and the loads below alternate between them, so a load
    // that took the wrong file or did nothing would show in AB0016.
    replace_file("my.txt", "AB0016 125\n");
    const std::string here = std::filesystem::current_path().string();
    const std::string read_from = "Исходные данные прочитаны из файла ";

    EXPECT_EQ(succeeds({"-C", "inner", "load", "./my.txt"}), read_from + here + "/my.txt в проект demo\n");
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "125\n");
    EXPECT_EQ(succeeds({"-C", "inner", "load", "my.txt"}), read_from + here + "/inner/my.txt в проект demo\n");
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "130\n");
    EXPECT_EQ(succeeds({"-C", "inner", "load", here + "/my.txt"}), read_from + here + "/my.txt в проект demo\n");
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "125\n");

    ASSERT_TRUE(change_directory("sub"));
    // `run` is used instead of `succeeds` so that the test is back in its own directory before
    // anything is checked; the child takes the directory it is started from.
    const Outcome from_below = workspace.run("enginecalc", {"-C", "../inner", "load", "../my.txt"});
    ASSERT_TRUE(change_directory(".."));
    EXPECT_EQ(from_below.output, read_from + here + "/my.txt в проект demo\n");

    remove_file("my.txt");
    EXPECT_EQ(workspace.refusal("enginecalc -C inner load ./my.txt"),
              "Нет файла \"./my.txt\" в каталоге " + here + "\n");
    EXPECT_EQ(workspace.refusal("enginecalc -C inner show ../my.txt"),
              "Нет файла \"../my.txt\" в каталоге " + here + "\n");
    EXPECT_EQ(succeeds({"-C", "inner", "get", "AB0016"}), "125\n");
}

// Breaks the project "gone" in one way after another and expects every command in the list to name
// the damaged file and the way to another project. `make` does the damage after `new`, and the end
// of the loop clears it away for the next case.
TEST_F(Commands, AGoneOrDamagedProjectIsNamedWithTheWayToAnother) {
    const std::string values = "workfile/gonefile.dat", index = "workfile/gonefile.cfg";
    static constexpr const char* key_file = "workfile/workmoni.dat";
    const auto garbage = [](const std::string& file) { replace_file(file, std::string(300, '\xB7')); };
    const struct {
        std::string_view what;
        std::function<void()> make;
        std::string_view said;
    } cases[] = {
        {"gone", [&] { remove_file(values), remove_file(index); },
         "Нет проекта gone: нет файла workfile/gonefile.dat\n"},
        {"garbage", [&] { garbage(values), garbage(index); }, "workfile/gonefile.cfg: файл поврежден"},
        {"no values", [&] { remove_file(values); }, "workfile/gonefile.dat"},
        {"no index", [&] { remove_file(index); }, "workfile/gonefile.cfg"},
        {"index a link", [&] { remove_file(index), std::filesystem::create_symlink("../x", index); }, "gonefile.cfg"},
        {"values a directory", [&] { remove_file(values), std::filesystem::create_directory(values); }, "gonefile.dat"},
        {"key file a link",
         [] { replace_file("x", "demo"), remove_file(key_file), std::filesystem::create_symlink("../x", key_file); },
         key_file},
    };
    for (const auto& [what, make, said] : cases) {
        succeeds({"new", "gone"});
        make();
        for (std::string words : {"inputs", "get AB0016", "set AB0016 120", "load engines/diesel-v8.txt", "calc"}) {
            const std::string message = workspace.refusal("enginecalc " + words);
            EXPECT_THAT(message, HasSubstr(said)) << what << ": " << words;
            EXPECT_THAT(message, HasSubstr("\nВыбрать другой проект: enginecalc use КЛЮЧ; создать новый: enginecalc "
                                           "new КЛЮЧ\n"))
                << what << ": " << words;
            for (std::string_view line : split_lines(message)) EXPECT_LE(columns(line), 80) << line;
        }
        // Choosing demo has to work in each of these states, even with the key file a link.
        succeeds({"use", "demo"});
        // `remove_all` takes a file, a link or a directory alike and accepts that there is none.
        // Left behind, the remains would be in the way of the next `new gone`.
        std::filesystem::remove_all(values), std::filesystem::remove_all(index);
    }
    EXPECT_EQ(succeeds({"get", "AB0016"}), "110\n");
}

TEST_F(Commands, CalcStopsAtTheFirstFailureAndListsTheTablesThatAreOutOfDate) {
    // More cylinders than the suite calculates stop the first program, not one half-way.
    for (const auto& [id, value] : {std::pair{"AB0016", 0}, {"AB0015", 13}}) {
        workspace.set(Identifier(id), static_cast<float>(value));
        const std::string output = workspace.refusal("enginecalc calc");
        EXPECT_THAT(output, HasSubstr(std::string(id) + " = " + std::to_string(value)));
        EXPECT_THAT(output, ::testing::EndsWith("\nРасчет techspec не выполнен.\n")) << "there is no table yet";
        EXPECT_THAT(output, Not(HasSubstr("valvedyn")));
        EXPECT_THAT(list_directory("result"), ::testing::IsEmpty());
        // Puts valid inputs back, so that the second case fails by its own value alone.
        workspace.load_engine("diesel-i4");
    }

    workspace.calculate_all();
    // A table that does not exist cannot be out of date: with this one gone, the message must list
    // the remaining tables and not "demovsh".
    remove_file("result/demovsh.res");
    workspace.set("AB0016", 0);
    const std::string output = workspace.refusal("enginecalc calc");
    EXPECT_THAT(output, HasSubstr("Расчет techspec не выполнен. Устарели таблицы:\n  result/demoAB.res\n"
                                  "  result/demoed.res\n"));
    EXPECT_THAT(output, HasSubstr("\n  result/demofc.res\n"));
    EXPECT_THAT(output, Not(HasSubstr("demovsh")));
    std::size_t tables = 0;
    for (std::string_view line : split_lines(output)) {
        EXPECT_LE(columns(line), 80U) << line;
        tables += line.starts_with("  result/") ? 1 : 0;
    }
    // One line for each file in result/, so no table is passed over in the list.
    EXPECT_EQ(tables, list_directory("result").size());
}

TEST_F(Commands, AHalfMadeProjectIsRefusedByUseAndCompletedByNew) {
    // What an interrupted creation leaves: the description, and no directory.
    replace_file("workfile/halffile.dat", std::string("a\0b\0c\0d\0", 8));
    EXPECT_THAT(workspace.refusal("enginecalc use half"),
                ::testing::AllOf(HasSubstr("создан не до конца"), HasSubstr("workfile/halffile.cfg")));
    EXPECT_EQ(read_file("workfile/workmoni.dat"), "demo");
    succeeds({"new", "half"});
    EXPECT_EQ(succeeds({"get", "MOUSE"}), "-1\n");
    EXPECT_THAT(workspace.refusal("enginecalc new half"), HasSubstr("уже существует"));
}

TEST_F(Commands, WhatOnlyReadsLeavesTheProjectAsItWas) {
    // A calculation writes to the project, so it comes before the bytes are taken for comparison.
    succeeds({"calc", "techspec"});
    const auto project = [] {
        return std::pair{read_required_file("workfile/demofile.cfg"), read_required_file("workfile/demofile.dat")};
    };
    const auto before = project();
    const std::string inputs = succeeds({"inputs"});
    // The project has no BA0069 yet. `get` answers with the default and must not add it, which the
    // comparison of the files below would show.
    const std::string lacked = succeeds({"get", "BA0069"});
    EXPECT_EQ(succeeds({"get", "AB0016"}), "110\n");
    EXPECT_THAT(succeeds({"show", "result/demoAB.res"}), HasSubstr("124.9"));
    EXPECT_EQ(project(), before);

    // An identifier that the project lacks is shown with the default that it is added with.
    succeeds({"set", "BA0069", lacked.substr(0, lacked.size() - 1)});
    EXPECT_EQ(succeeds({"get", "BA0069"}), lacked);

    // The same as once everything is added.
    succeeds({"calc"});
    // `calc` has added identifiers to the project by now, yet loading the sample engine must give
    // the same listing as at the start.
    succeeds({"load", "engines/diesel-i4.txt"});
    EXPECT_EQ(succeeds({"inputs"}), inputs);
}

TEST_F(Commands, UseRefusesWhatEveryOtherProgramRefuses) {
    succeeds({"new", "kkkk"});
    succeeds({"use", "demo"});
    const std::pair<const char*, const char*> damages[] = {
        {"workfile/kkkkfile.cfg", "Нарушена конфигурация системы workfile/kkkkfile.cfg: файл поврежден"},
        {"workfile/kkkkfile.dat", "Нарушена конфигурация системы workfile/kkkkfile.dat"},
    };
    for (const auto& [file, message] : damages) {
        const std::string bytes = read_required_file(file);
        if (std::string(file).ends_with(".cfg")) {
            // Zeros in the file's own length, so its size gives no hint of the damage.
            replace_file(file, std::string(bytes.size(), '\0'));
        } else {
            remove_file(file);
        }
        EXPECT_THAT(workspace.refusal("enginecalc use kkkk"), HasSubstr(message));
        EXPECT_EQ(read_file("workfile/workmoni.dat"), "demo");
        replace_file(file, bytes);
    }
    // With both files restored the same command succeeds, so it was the damage that was refused.
    succeeds({"use", "kkkk"});
}

TEST_F(Commands, AMessageQuotesALittleOfWhatWasGiven) {
    // The euro sign has no place in code page 866. The message still quotes the key as it was
    // typed.
    EXPECT_THAT(workspace.refusal("enginecalc new ab€d"),
                HasSubstr("\"ab€d\": в нем есть знаки вне кодовой страницы 866"));
    // Three million digits in one value: the message must name the line without repeating them,
    // and stay under 300 bytes.
    replace_file("long.txt", "AB0016 " + std::string(3'000'000, '7') + "x\n");
    const std::string message = workspace.refusal("enginecalc load long.txt");
    EXPECT_THAT(message, HasSubstr("long.txt, строка 1"));
    EXPECT_LT(message.size(), 300U);
    EXPECT_LE(std::ranges::count(message, '\n'), 1) << message;
}

TEST_F(Commands, ShowPrintsTheSignsOfTheFont) {
    EXPECT_THAT(succeeds({"calc", "techspec"}), HasSubstr("124.9 мм"));
    // Backslashes and the wrong case still lead to result/demoAB.res.
    EXPECT_THAT(succeeds({"show", "RESULT\\demoab.res"}), HasSubstr("... ε [-] │   16.00    │\n"));
}

}  // namespace
}  // namespace enginecalc
