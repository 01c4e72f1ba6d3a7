#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file.hpp"

namespace enginecalc::test {

/// While it lives, the only place to look for `lp` is the current directory, so that no real printer is reached.
class FakeLp {
public:
    FakeLp() { setenv("PATH", std::filesystem::current_path().c_str(), 1); }
    FakeLp(const FakeLp&) = delete;
    ~FakeLp() { setenv("PATH", previous_path_.c_str(), 1); }

    /// Puts an `lp` there that keeps what it is given and ends with this status.
    void install(int status) const {
        replace_file("lp", "#!/bin/sh\n/bin/cat >> lp.out\nexit " + std::to_string(status) + '\n');
        chmod("lp", S_IRWXU);
    }

    std::string received() const { return read_file("lp.out").value_or(""); }

private:
    std::string previous_path_ = std::getenv("PATH");
};

}  // namespace enginecalc::test
