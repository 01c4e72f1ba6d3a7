#include "platform/directories.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/paths.hpp"

namespace enginecalc {

std::vector<std::string> list_directory(std::string_view name) {
    return list_real_directory(real_path(name));
}

std::vector<std::string> list_real_directory(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* directory = opendir(path.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        closedir(directory);
    }
    std::ranges::sort(names);
    return names;
}

bool is_directory(std::string_view name) {
    struct stat status {};
    return stat(real_path(name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool make_directory(std::string_view name) {
    const std::string path = real_path(name) + '/';
    for (auto slash = path.find('/', 1); slash != path.npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0777);
    }
    return is_directory(path);
}

std::optional<DirectoryLock> DirectoryLock::take(std::string_view name, Kind kind) {
    return lock(name, kind == Kind::shared ? LOCK_SH : LOCK_EX);
}

std::optional<DirectoryLock> DirectoryLock::try_take(std::string_view name, Kind kind) {
    return lock(name, (kind == Kind::shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
}

std::optional<DirectoryLock> DirectoryLock::lock(std::string_view name, int operation) {
    const int descriptor = open(real_path(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    DirectoryLock held(descriptor);
    while (flock(descriptor, operation) != 0) {
        if (errno != EINTR) return std::nullopt;
    }
    return held;
}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace enginecalc
