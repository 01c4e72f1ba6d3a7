/*
 * Runs the two programs that print stored lists and checks their text, their exit codes and their
 * messages. Both end a normal run with 1, so a refusal is told apart by its code 2.
 */
#include "platform/text.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using namespace test;

TEST(Arraydump, WritesTwoListsSideBySidePaddedWithZeros) {
    const Workspace workspace;
    workspace.set_array("PIN100", std::vector(720, -1234.5F));
    EXPECT_EQ(workspace.run("arraydump", {"PIN100", "AB0016AB0015", "out.txt"}).exit_code, 1);
    const std::string text = read_required_file("out.txt");
    const auto lines = split_lines(text);
    ASSERT_EQ(lines.size(), 721);
    EXPECT_EQ(lines[0], "0 -1234.500 110.000");
    // Two names written together make one column: AB0016 gives the 110 at index 0, and AB0015
    // follows with the 4 at index 1.
    EXPECT_EQ(lines[1], "1 -1234.500 4.000");
    EXPECT_EQ(lines[720], "720 0.000 0.000");
}

TEST(Arrayshow, PrintsTheFirst360Values) {
    const Workspace workspace;
    const Outcome outcome = workspace.run("arrayshow", {"AB0016"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_TRUE(outcome.output.starts_with("\n\r0 Значение равно=110.00\n\r1 Значение равно=  0.00"));
    // Index 359 is the last of the 360, and no line end follows it.
    EXPECT_TRUE(outcome.output.ends_with("\n\r359 Значение равно=  0.00"));
}

TEST(ArrayTools, FailWithACodeOfTheirOwn) {
    const Workspace workspace;
    const std::pair<const char*, const char*> cases[] = {
        {"arrayshow", "Не хватает аргументов\n\narrayshow СПИСОК: выводит"},
        {"arrayshow PIN100 PIN101", "Лишний аргумент \"PIN101\"\n\narrayshow СПИСОК: выводит"},
        {"arraydump PIN100 PIN101", "Не хватает аргументов\n\narraydump СПИСОК СПИСОК ФАЙЛ: записывает"},
        {"arrayshow NOSUCH", "отсутствует идентификатор NOSUCH"},
        {"arrayshow RSS110", "RSS110"},
        {"arraydump PIN100PIN101 PIN100 out.txt", "PIN101"},
        {"arraydump PIN100 PIN101 nowhere/out.txt", "nowhere/out.txt"},
    };
    for (const auto& [command, message] : cases) EXPECT_THAT(workspace.refusal(command), HasSubstr(message));
    // Holds only if arraydump checks its lists before it creates the file, since one case above
    // names out.txt.
    EXPECT_FALSE(file_exists("out.txt"));
}

}  // namespace
}  // namespace enginecalc
