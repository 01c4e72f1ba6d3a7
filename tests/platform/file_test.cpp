#include "platform/file.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/directories.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;
namespace fs = std::filesystem;

/// A process that has ended; unless it is `reaped`, its parent has not asked after it yet.
pid_t ended_process(bool reaped = true) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    if (reaped) {
        waitpid(child, nullptr, 0);
    } else {
        waitid(P_PID, child, nullptr, WEXITED | WNOWAIT);
    }
    return child;
}

std::string beside(std::string_view target, long writer, std::string_view attempt = "") {
    return std::string(target) + '.' + std::to_string(writer) + std::string(attempt) + '~';
}

class FileBeside : public ::testing::Test {
protected:
    FileBeside() { replace_file(outside, "untouched"); }
    ~FileBeside() override { remove_file(outside); }

    /// A link in the workspace to a file outside it, or to one that does not exist yet.
    static void plant_link(const std::string& at, const std::string& to) { fs::create_symlink(fs::absolute(to), at); }

    test::Workspace workspace;
    const std::string outside = "../outside";
};

TEST_F(FileBeside, WritesThroughNothingThatStandsAtItsName) {
    const std::string target = "result/demoAB.res";
    for (const char* attempt : {"", "-1", "-2"}) plant_link(beside(target, getpid(), attempt), outside);
    plant_link(beside(target, getpid(), "-3"), "../created");

    EXPECT_TRUE(try_replace_file(target, "table"));
    EXPECT_EQ(read_file(target), "table");
    EXPECT_EQ(read_file(outside), "untouched");
    EXPECT_FALSE(fs::exists("../created"));
    EXPECT_THAT(list_directory("result"), ElementsAre("demoAB.res"));
}

TEST_F(FileBeside, TheNextWriteRemovesWhatEndedWritersLeftAndNothingElse) {
    const std::string target = "print/demoprn.prn";
    const std::string left_by_a_kill = beside(target, ended_process());
    const pid_t unreaped = ended_process(false);
    const std::string left_by_an_unreaped_kill = beside(target, unreaped);
    const std::string planted = beside(target, ended_process(), "-4");
    const std::string being_written = beside(target, getppid());
    const std::string not_beside = target + ".old~";
    for (const std::string& name : {left_by_a_kill, left_by_an_unreaped_kill, being_written, not_beside}) {
        replace_file(name, "stale");
    }
    plant_link(planted, outside);

    EXPECT_TRUE(try_replace_file(target, "page"));
    waitpid(unreaped, nullptr, 0);
    for (const std::string& gone : {left_by_a_kill, left_by_an_unreaped_kill, planted}) {
        EXPECT_FALSE(fs::is_symlink(gone) || fs::exists(gone)) << gone;
    }
    for (const std::string& kept : {being_written, not_beside}) EXPECT_EQ(read_file(kept), "stale");
    EXPECT_EQ(read_file(outside), "untouched");
}

TEST_F(FileBeside, APendingFileIsInPlaceOnlyWhenPut) {
    const std::string target = "list/demo0001.lst";
    replace_file(target, "old");
    {
        auto pending = PendingFile::write(target, "new");
        ASSERT_TRUE(pending);
        EXPECT_EQ(read_file(target), "old");
        EXPECT_THAT(list_directory("list"), Contains(EndsWith("~")));
    }
    EXPECT_EQ(read_file(target), "old");
    EXPECT_THAT(list_directory("list"), Not(Contains(EndsWith("~"))));

    auto pending = PendingFile::write(target, "new");
    ASSERT_TRUE(pending && pending->put_in_place());
    EXPECT_EQ(read_file(target), "new");
    EXPECT_THAT(list_directory("list"), ElementsAre("demo0001.lst"));
}

TEST_F(FileBeside, ALinkThatTheUserPutAtTheTargetIsWrittenThrough) {
    const std::string target = "workfile/workmoni.dat";
    remove_file(target);
    plant_link(target, outside);
    EXPECT_TRUE(try_replace_file(target, "next"));
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(read_file(outside), "next");
}

TEST(PendingFileNames, AreTellApartFromTheFilesOfTheWorkspace) {
    for (const char* name : {"demoAB.res.123~", "a.1-2~", "x.dat.7~"}) EXPECT_TRUE(is_pending_file(name)) << name;
    for (const char* name : {"demoAB.res", "demoAB.res~", "a.b~", "a.1-~", "a.-1~", "a.1-x~", "123~"}) {
        EXPECT_FALSE(is_pending_file(name)) << name;
    }
}

}  // namespace
}  // namespace enginecalc
