// Disks that refuse to be written, made without mounts or privileges.
#pragma once

#include <sys/resource.h>

#include <map>
#include <string>

namespace enginecalc::test {

/// Programs started while it lives cannot write past `room` bytes of any file. Nor can the test: keep its life short.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit previous_{};
};

/// While it lives, nothing in the workspace may be written by the programs that the test starts, even under root.
class ReadOnlyWorkspace {
public:
    ReadOnlyWorkspace();
    ReadOnlyWorkspace(const ReadOnlyWorkspace&) = delete;
    ~ReadOnlyWorkspace();

    /// False for a root that may not give up its privileges.
    static bool is_possible();
};

/// A hash of every file of the workspace, by name.
std::map<std::string, std::size_t> fingerprints();

}  // namespace enginecalc::test
