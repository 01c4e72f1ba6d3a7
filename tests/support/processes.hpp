// What the tests see of the processes that a program starts.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>
#include <vector>

namespace enginecalc::test {

/// The processes that `parent` has started and that have not ended.
inline std::vector<pid_t> children_of(pid_t parent) {
    const std::string task = std::to_string(parent);
    std::ifstream list("/proc/" + task + "/task/" + task + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; list >> child;) children.push_back(child);
    return children;
}

/// Gone, or ended and waiting only to be reaped.
inline bool has_ended(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(status, line);
    return line.empty() || line.substr(line.rfind(')') + 1, 2) == " Z";
}

}  // namespace enginecalc::test
