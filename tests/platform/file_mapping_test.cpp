/*
 * Maps files and checks what a reader sees when a file shrinks beneath its mapping. Touching a
 * lost page must give zeros and mark that one mapping torn, while a bus error on memory mapped by
 * other means must still end the process, so that one is provoked in a forked child. Mappings also
 * take places of limited number, which are used up and given back.
 */
#include "platform/file_mapping.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/workspace.hpp"

namespace enginecalc {
namespace {

// Three pages of 4096 bytes and 100 bytes more, 12388 in all, so the last page is only partly
// filled.
const std::string bytes_of_pages(3 * 4096 + 100, 'x');

File written_file(const std::string& name) {
    if (!create_file(name, bytes_of_pages)) throw std::runtime_error("cannot write " + name);
    return *File::open(name, File::Mode::update);
}

TEST(FileMapping, ReadsTheFileAndZerosOnceItIsCutShortBeneathIt) {
    const test::Workspace workspace;
    File file = written_file("mapped");
    File other = written_file("other");
    auto mapping = FileMapping::map(file, bytes_of_pages.size());
    auto other_mapping = FileMapping::map(other, bytes_of_pages.size());
    ASSERT_TRUE(mapping && other_mapping);
    EXPECT_EQ(mapping->bytes(), bytes_of_pages);
    EXPECT_FALSE(mapping->torn());

    // Cut by another opening, as another program would: past the new end the pages are gone.
    ASSERT_TRUE(File::open("mapped", File::Mode::update)->truncate(4096));
    // This read touches a page past the new end, which in a plain mapping raises SIGBUS; `torn` is
    // asked after it because the fault is what reveals the cut.
    EXPECT_EQ(mapping->bytes().back(), '\0');
    EXPECT_TRUE(mapping->torn());
    // The first 4096 bytes are still in the file, yet they read as zeros too: a torn mapping is
    // blank as a whole, not half old and half zero.
    EXPECT_EQ(mapping->bytes(), std::string(bytes_of_pages.size(), '\0'));
    EXPECT_EQ(other_mapping->bytes(), bytes_of_pages);
    EXPECT_FALSE(other_mapping->torn());

    // A mapping made again in the same place is whole.
    mapping.reset();
    auto again = FileMapping::map(file, 4096);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bytes(), bytes_of_pages.substr(0, 4096));
    EXPECT_FALSE(again->torn());
}

TEST(FileMapping, LeavesABusErrorOutsideItsMappingsFatal) {
    const test::Workspace workspace;
    constexpr int survived = 0;
    constexpr int not_set_up = 3;
    const pid_t child = fork();
    if (child == 0) {
        File file = written_file("mapped");
        File foreign = written_file("foreign");
        const auto mapping = FileMapping::map(file, bytes_of_pages.size());
        auto* const pages = static_cast<volatile char*>(
            mmap(nullptr, bytes_of_pages.size(), PROT_READ, MAP_SHARED, foreign.descriptor(), 0));
        // The cut comes after the mapping, so page 0 exists in memory but has no file behind it. A
        // failed setup exits with 3, to be told from a read that survived, which exits with 0.
        if (!mapping || pages == MAP_FAILED || !foreign.truncate(0)) _exit(not_set_up);
        (void)pages[0];
        _exit(survived);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // By the signal, or by the handler that was there before, as a sanitizer's is.
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == not_set_up);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == survived);
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGBUS);
    }
}

TEST(FileMapping, IsRefusedForNothingAndWhereAllItsPlacesAreTaken) {
    const test::Workspace workspace;
    File file = written_file("mapped");
    EXPECT_FALSE(FileMapping::map(file, 0));
    // Moving each mapping into the vector keeps it alive and its place taken, so the loop ends
    // once `map` gives nothing.
    std::vector<FileMapping> held;
    while (auto mapping = FileMapping::map(file, 10)) held.push_back(std::move(*mapping));
    EXPECT_GE(held.size(), 1U);
    held.pop_back();
    EXPECT_TRUE(FileMapping::map(file, 10));
}

}  // namespace
}  // namespace enginecalc
