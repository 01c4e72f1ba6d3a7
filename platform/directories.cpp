#include "platform/directories.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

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

}  // namespace enginecalc
