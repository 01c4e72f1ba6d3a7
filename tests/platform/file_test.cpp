/*
 * Checks how files are replaced, updated in place and read when links, pipes, directories or the
 * leavings of dead writers stand in the way. A replacement is first written under a pending name
 * beside its target and then renamed over it, so the tests plant obstacles at both names and look
 * at what was followed, removed or kept. Most tests share a fixture with a file outside the
 * workspace, whose unchanged text shows that no link was written through. Forked children supply
 * the process ids of ended writers.
 */
#include "platform/file.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

/// A process that has ended; unless it is `reaped`, its parent has not asked after it yet.
pid_t ended_process(bool reaped = true) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    if (reaped) {
        waitpid(child, nullptr, 0);
    } else {
        // WNOWAIT leaves the child unreaped, so its id still exists and a probe such as `kill(pid,
        // 0)` would find it although the process has ended.
        waitid(P_PID, child, nullptr, WEXITED | WNOWAIT);
    }
    return child;
}

// Spells the pending name of a writer: target `a`, writer 7 and attempt `-1` give `a.7-1~`.
std::string beside(std::string_view target, long writer, std::string_view attempt = "") {
    return std::string(target) + '.' + std::to_string(writer) + std::string(attempt) + '~';
}

class FileBeside : public ::testing::Test {
protected:
    FileBeside() { replace_file(outside, "untouched"); }
    // The body of a destructor runs before the members go, so the relative name is still resolved
    // while the workspace stands.
    ~FileBeside() override { remove_file(outside); }

    /// A link in the workspace to a file outside it, or to one that does not exist yet.
    static void plant_link(const std::string& at, const std::string& to) { fs::create_symlink(fs::absolute(to), at); }

    test::Workspace workspace;
    const std::string outside = "../outside";
};

TEST_F(FileBeside, WritesThroughNothingThatStandsAtItsName) {
    const std::string target = "result/demoAB.res";
    // The first names that this process would choose are all taken, three by links to a real file
    // and the next by a link to a missing one, which a careless open would create.
    for (const char* attempt : {"", "-1", "-2"}) plant_link(beside(target, getpid(), attempt), outside);
    plant_link(beside(target, getpid(), "-3"), "../created");

    EXPECT_TRUE(try_replace_file(target, "table"));
    EXPECT_EQ(read_file(target), "table");
    EXPECT_EQ(read_file(outside), "untouched");
    EXPECT_FALSE(fs::exists("../created"));
    // Only the target is left, so the planted links are gone as well as the writer's own pending
    // file.
    EXPECT_THAT(list_directory("result"), ElementsAre("demoAB.res"));
}

TEST_F(FileBeside, TheNextWriteRemovesWhatEndedWritersLeftAndNothingElse) {
    const std::string target = "print/demoprn.prn";
    const std::string left_by_a_kill = beside(target, ended_process());
    // Must stay unreaped until the write is over; the `waitpid` after it only clears the child
    // away.
    const pid_t unreaped = ended_process(false);
    const std::string left_by_an_unreaped_kill = beside(target, unreaped);
    const std::string planted = beside(target, ended_process(), "-4");
    // The parent of this process is still running, so a file under its id counts as being written
    // and has to stay.
    const std::string being_written = beside(target, getppid());
    // Ends in a tilde like a pending file but has no writer's number, so the cleaning must pass it
    // by.
    const std::string not_beside = target + ".old~";
    for (const std::string& name : {left_by_a_kill, left_by_an_unreaped_kill, being_written, not_beside}) {
        replace_file(name, "stale");
    }
    plant_link(planted, outside);

    EXPECT_TRUE(try_replace_file(target, "page"));
    waitpid(unreaped, nullptr, 0);
    for (const std::string& gone : {left_by_a_kill, left_by_an_unreaped_kill, planted}) {
        // `exists` follows links and would miss one that leads nowhere, so the link itself is
        // asked after too.
        EXPECT_FALSE(fs::is_symlink(gone) || fs::exists(gone)) << gone;
    }
    for (const std::string& kept : {being_written, not_beside}) EXPECT_EQ(read_file(kept), "stale");
    EXPECT_EQ(read_file(outside), "untouched");
}

TEST_F(FileBeside, APendingFileIsInPlaceOnlyWhenPut) {
    const std::string target = "list/demo0001.lst";
    replace_file(target, "old");
    {
        // The inner scope ends without `put_in_place`, so the destructor has to remove the file
        // beside the target and leave the old text.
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

/// A file that one writer at a time writes, as a calculation writes its table under its project's lock, has one name
/// beside it: a killed writer's file there is replaced, and a link, a pipe or a directory there is never opened.
TEST_F(FileBeside, TheOneWritersFileBesideReplacesWhatAKilledOneLeft) {
    // With `Writers::one` the name beside the target holds 0 in place of a process id, so the next
    // writer meets the same name whichever process left it.
    const std::string target = "result/demoAB.res", sole = target + ".0~";
    replace_file(target, "old");
    const auto write = [&] {
        auto table = PendingFile::write(target, "new", Writers::one);
        return table && table->put_in_place(Replacing::recomputable);
    };
    const pid_t killed = fork();
    if (killed == 0) {
        auto table = PendingFile::write(target, "torn", Writers::one);
        // `_exit` runs no destructors, so the pending file stays behind just as after a kill.
        _exit(table ? 0 : 1);  // without putting it in place or removing it
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    ASSERT_EQ(read_file(sole), "torn");
    EXPECT_TRUE(write());
    EXPECT_EQ(read_file(target), "new");
    EXPECT_THAT(list_directory("result"), ElementsAre("demoAB.res"));

    // The plants return nothing because ASSERT_EQ leaves its function by a bare `return`. The pipe
    // matters since opening it for writing would wait for a reader and hang the test.
    const std::function<void()> plants[] = {
        [&] { plant_link(sole, outside); },
        [&] { plant_link(sole, "../created"); },
        [&] { ASSERT_EQ(mkfifo(sole.c_str(), 0600), 0); },
    };
    for (const auto& plant : plants) {
        replace_file(target, "old");
        plant();
        EXPECT_TRUE(write());
        EXPECT_EQ(read_file(target), "new");
        EXPECT_THAT(list_directory("result"), ElementsAre("demoAB.res"));
    }
    // Unlike the other plants, a directory cannot be replaced by renaming or unlinking a file, so
    // the write has to succeed without this name.
    fs::create_directory(sole);
    EXPECT_TRUE(write()) << "a directory there is passed by";
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(read_file(outside), "untouched");
    EXPECT_FALSE(fs::exists("../created"));
}

TEST_F(FileBeside, WhatStandsAtTheTargetIsRenamedOverAndNeverOpened) {
    const std::string target = "workfile/workmoni.dat";
    // Kinds 0 and 1 are links to a present and a missing file, 2 is a pipe and 3 a directory that
    // is not empty. What the round before left is cleared first; `remove_all` removes a link and
    // not what it leads to.
    const auto plant = [&](int kind) {
        std::error_code ignored;
        fs::remove_all(target, ignored);
        if (kind == 0) plant_link(target, outside);
        if (kind == 1) plant_link(target, "../created");
        if (kind == 2) {
            ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);  // opening it would wait for a reader
        }
        if (kind == 3) fs::create_directories(target + "/inside");
    };
    for (const Replacing replacing : {Replacing::kept_across_power_loss, Replacing::recomputable}) {
        for (int kind = 0; kind < 4; ++kind) {
            plant(kind);
            auto pending = PendingFile::write(target, "next");
            ASSERT_TRUE(pending);
            if (kind == 3) {
                // A rename cannot put a file over a directory, so the call reports failure and
                // leaves the contents alone.
                EXPECT_FALSE(pending->put_in_place(replacing)) << "a directory is no file to replace";
                EXPECT_TRUE(fs::is_directory(target + "/inside"));
                continue;
            }
            EXPECT_TRUE(pending->put_in_place(replacing)) << kind;
            // `symlink_status` does not follow links, so a link still standing at the target would
            // fail here even if it led to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << kind;
            EXPECT_EQ(read_file(target), "next");
            EXPECT_THAT(list_directory("workfile"), Not(Contains(EndsWith("~")))) << kind;
        }
        // Asked again after the loop because the refused file of kind 3 is removed only when
        // `pending` goes out of scope at `continue`.
        EXPECT_THAT(list_directory("workfile"), Not(Contains(EndsWith("~"))));
    }
    EXPECT_EQ(read_file(outside), "untouched");
    EXPECT_FALSE(fs::exists("../created"));
}

TEST_F(FileBeside, AFileUpdatedInPlaceIsOpenedOnlyAsARegularFileOfItsOwn) {
    const std::string target = "workfile/demofile.cfg", pipe = "workfile/demofile.dat";
    // `mkfifo` fails on a name that exists, so the name is freed first.
    remove_file(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    remove_file(target);
    plant_link(target, outside);
    // A link, a pipe and a directory: each is refused by all three calls, although the link leads
    // to a regular file.
    for (const std::string& name : {target, pipe, std::string("workfile")}) {
        EXPECT_TRUE(is_irregular_file(name)) << name;
        EXPECT_FALSE(File::open_regular(name, File::Mode::update)) << name;
        EXPECT_THROW(read_regular_file(name), Failure) << name;
    }
    EXPECT_EQ(read_file(pipe), "") << "a pipe without a writer is read, without waiting, as empty";
    EXPECT_EQ(read_file(outside), "untouched");

    // A link to a directory on the way is the user's arrangement.
    fs::create_directory("../elsewhere");
    replace_file("../elsewhere/values.dat", "values");
    // Only the last part of a path has to be a regular file of its own; a linked directory before
    // it is followed.
    fs::create_directory_symlink(fs::absolute("../elsewhere"), "linked");
    EXPECT_TRUE(File::open_regular("linked/values.dat", File::Mode::update));
    EXPECT_EQ(read_regular_file("linked/values.dat"), "values");
    fs::remove_all("../elsewhere");
}

/// The calls that look at a name as it is spelled before they seek its real path find it in any letter case too.
TEST_F(FileBeside, NamesAreFoundAsSpelledAndInAnyLetterCase) {
    fs::create_directory("Mixed");
    replace_file("Mixed/Values.dat", "values");
    plant_link("Mixed/Linked.dat", outside);
    for (const std::string name : {"Mixed/Values.dat", "mixed\\values.DAT", "MIXED/VALUES.DAT"}) {
        // The flag starts as the opposite of what is expected, here and below, so the test fails
        // if the call leaves it unset.
        bool irregular = true;
        EXPECT_TRUE(File::open_regular(name, File::Mode::update, &irregular)) << name;
        EXPECT_FALSE(irregular) << name;
        EXPECT_EQ(read_regular_file(name), "values") << name;
        EXPECT_EQ(file_size(name), 6U) << name;
    }
    for (const std::string name : {"Mixed/Linked.dat", "mixed/linked.dat"}) {
        bool irregular = false;
        EXPECT_FALSE(File::open_regular(name, File::Mode::update, &irregular)) << name;
        EXPECT_TRUE(irregular) << name;
        EXPECT_EQ(file_size(name), std::string("untouched").size())
            << name << ": a size is that of what a link leads to";
    }
    bool irregular = true;
    // An absent file also fails to open, but the flag comes back false, which lets a caller tell
    // absence from refusal.
    EXPECT_FALSE(File::open_regular("mixed/absent.dat", File::Mode::update, &irregular));
    EXPECT_FALSE(irregular);
    EXPECT_EQ(file_size("mixed/absent.dat"), std::nullopt);
}

TEST(ReadFile, RefusesByNameAFileLargerThanItsBoundAndReadsADeviceNoFurther) {
    const test::Workspace workspace;
    const std::string sparse = "result/huge.res";
    replace_file(sparse, "");
    fs::resize_file(sparse, std::uint64_t{1} << 40);  // a terabyte that takes no room, nor memory unless it is read
    // `/dev/zero` has no end and no size that tells of it, so the bound must hold for the bytes
    // read and not just for a size asked beforehand.
    for (const std::string& name : {sparse, std::string("/dev/zero")}) {
        try {
            std::ignore = read_file(name, 1000);
            ADD_FAILURE() << name << " is read";
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), AllOf(HasSubstr(name), HasSubstr("слишком велик"))) << name;
        }
    }
    replace_file("result/small.res", std::string(1000, 'x'));
    // The bound is inclusive: 1000 bytes pass a bound of 1000 and throw at 999.
    EXPECT_EQ(read_file("result/small.res", 1000).value().size(), 1000U);
    EXPECT_THROW(std::ignore = read_file("result/small.res", 999), Failure);
    EXPECT_EQ(read_file("/dev/null"), "");
}

TEST(PendingFileNames, AreTellApartFromTheFilesOfTheWorkspace) {
    // A pending name ends in a dot, a number, perhaps a dash and a second number, then a tilde.
    for (const char* name : {"demoAB.res.123~", "a.1-2~", "x.dat.7~"}) EXPECT_TRUE(is_pending_file(name)) << name;
    // Each of these lacks one part: the tilde, the number, the digits on one side of the dash, or
    // the dot.
    for (const char* name : {"demoAB.res", "demoAB.res~", "a.b~", "a.1-~", "a.-1~", "a.1-x~", "123~"}) {
        EXPECT_FALSE(is_pending_file(name)) << name;
    }
}

}  // namespace
}  // namespace enginecalc
