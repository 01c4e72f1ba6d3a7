#include "tests/hostile/bad_disk.hpp"

#include <linux/securebits.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/file.hpp"

namespace enginecalc::test {
namespace {

namespace fs = std::filesystem;

void change_write_permission(fs::perm_options how) {
    fs::permissions(".", fs::perms::owner_write, how);
    for (const auto& entry : fs::recursive_directory_iterator(".")) fs::permissions(entry, fs::perms::owner_write, how);
}

}  // namespace

FullDisk::FullDisk(rlim_t room) {
    // With the signal ignored, a write past the limit stops short and fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{room, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, SIG_DFL);
}

ReadOnlyWorkspace::ReadOnlyWorkspace() {
    change_write_permission(fs::perm_options::remove);
    // Root's programs then start as the plain owner of the files.
    prctl(PR_SET_SECUREBITS, SECBIT_NOROOT);
}

ReadOnlyWorkspace::~ReadOnlyWorkspace() {
    prctl(PR_SET_SECUREBITS, 0);
    change_write_permission(fs::perm_options::add);
}

bool ReadOnlyWorkspace::is_possible() {
    return geteuid() != 0 || prctl(PR_SET_SECUREBITS, 0) == 0;
}

std::map<std::string, std::size_t> fingerprints() {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        const std::string name = entry.path();
        if (entry.is_regular_file()) files[name] = std::hash<std::string>{}(read_required_file(name));
    }
    return files;
}

}  // namespace enginecalc::test
