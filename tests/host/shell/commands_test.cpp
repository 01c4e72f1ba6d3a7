#include <filesystem>

#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;
using ::testing::Not;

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
    succeeds({"set", "AB0016", "121,5"});
    const std::string inputs = succeeds({"inputs"});
    EXPECT_THAT(inputs, HasSubstr("AB0016 121.5      # Диаметр цилиндра [мм]\n"));
    replace_file("saved.txt", inputs);

    succeeds({"new", "проб"});
    EXPECT_EQ(succeeds({"get", "AB0016"}), "110\n");
    succeeds({"load", "saved.txt"});
    EXPECT_EQ(succeeds({"inputs"}), inputs);
}

TEST_F(Commands, InitOverwritesNothing) {
    succeeds({"set", "AB0016", "120"});
    succeeds({"new", "next"});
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
    for (const char* line :
         {"AB0015 six", "AB0015", "AB0015 1 2", "AB0015 1e39", "NOSUCH 1", "AB00150 1", "PAGE 0.5"}) {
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
    for (std::string words : {"", "new abcd", "use demo", "load engines/diesel-v8.txt", "inputs", "set AB0016 120",
                              "get AB0016", "calc", "calc techspec"}) {
        EXPECT_THAT(workspace.refusal("enginecalc -C elsewhere " + words),
                    HasSubstr("рабочий каталог создает команда enginecalc init\n"))
            << words;
    }
    EXPECT_THAT(list_directory("elsewhere"), ::testing::IsEmpty());
}

TEST_F(Commands, LoadAndShowLookInTheWorkspaceAndThenWhereTheyWereStarted) {
    ASSERT_TRUE(make_directory("inner"));
    succeeds({"-C", "inner", "init"});
    const Outcome listed = workspace.run("enginecalc", {"-C", "inner", "inputs"});
    EXPECT_EQ(listed.output, listed.standard_output);
    std::string inputs = listed.standard_output;
    const std::size_t bore = inputs.find("AB0016 110 ");
    ASSERT_NE(bore, inputs.npos);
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
    EXPECT_EQ(workspace.refusal("enginecalc -C inner load absent.txt"),
              "Нет файла \"absent.txt\" ни в рабочем каталоге " + here + "/inner, ни в каталоге " + here + "\n");
    EXPECT_EQ(workspace.refusal("enginecalc show absent.res"),
              "Нет файла \"absent.res\" в рабочем каталоге " + here + "\n");
}

TEST_F(Commands, CalcStopsAtTheFirstFailureAndSaysWhatIsOutOfDate) {
    // More cylinders than the suite calculates stop the first program, not one half-way.
    for (const auto& [id, value] : {std::pair{"AB0016", 0}, {"AB0015", 13}}) {
        workspace.set(Identifier(id), static_cast<float>(value));
        const std::string output = workspace.refusal("enginecalc calc");
        EXPECT_THAT(output, HasSubstr(std::string(id) + " = " + std::to_string(value)));
        EXPECT_THAT(output, HasSubstr("Устарели таблицы: result/demoAB.res result/demoed.res"));
        EXPECT_THAT(output, Not(HasSubstr("valvedyn")));
        EXPECT_THAT(list_directory("result"), ::testing::IsEmpty());
        workspace.load_engine("diesel-i4");
    }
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

TEST_F(Commands, AMessageQuotesALittleOfWhatWasGiven) {
    EXPECT_THAT(workspace.refusal("enginecalc new ab€d"),
                HasSubstr("\"ab€d\": в нем есть знаки вне кодовой страницы 866"));
    replace_file("long.txt", "AB0016 " + std::string(3'000'000, '7') + "x\n");
    const std::string message = workspace.refusal("enginecalc load long.txt");
    EXPECT_THAT(message, HasSubstr("long.txt, строка 1"));
    EXPECT_LT(message.size(), 300U);
    EXPECT_LE(std::ranges::count(message, '\n'), 1) << message;
}

TEST_F(Commands, ShowPrintsTheSignsOfTheFont) {
    EXPECT_THAT(succeeds({"calc", "techspec"}), HasSubstr("124.9 мм"));
    EXPECT_THAT(succeeds({"show", "RESULT\\demoab.res"}), HasSubstr("... ε [-] │   16.00    │\n"));
}

}  // namespace
}  // namespace enginecalc
