/*
 * Turns names with either slash and any letter case into real paths, matching them piece by piece
 * against the directories that exist. Programs go another way: apart from one printer name, just
 * the last part of the lower-cased name counts, and it is placed beside the running executable,
 * whose directory comes from /proc/self/exe. A relative result depends on the current directory,
 * so it holds only until `change_directory` next succeeds.
 */
#include "platform/paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/code_page.hpp"
#include "platform/directories.hpp"

namespace enginecalc {
namespace {

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool is_program(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// `directory` is real and is empty or ends with a slash.
std::string real_entry(const std::string& directory, const std::string& name) {
    // A leading or doubled slash leaves an empty piece; returned as it is, it keeps that slash in
    // the path.
    if (name.empty() || exists(directory + name)) return name;
    const std::string wanted = lower_case_utf8(name);
    for (const std::string& entry : list_real_directory(directory.empty() ? "." : directory)) {
        // If several entries differ only in case, the first one listed wins.
        if (entry.size() == name.size() && lower_case_utf8(entry) == wanted) return entry;
    }
    return name;
}

/// Looked up once: the shell starts a program of the suite at each step of a chain.
const std::string& program_directory() {
    static const std::string directory = [] {
        std::string path(PATH_MAX, '\0');
        // `readlink` adds no terminator, so its count sets the length; -1 on failure becomes an
        // empty path.
        path.resize(std::max<ssize_t>(readlink("/proc/self/exe", path.data(), path.size()), 0));
        return path.substr(0, path.rfind('/'));
    }();
    return directory;
}

}  // namespace

std::string real_path(std::string_view name) {
    std::string spelled(name);
    std::ranges::replace(spelled, '\\', '/');
    if (exists(spelled)) return spelled;

    std::string path;
    for (std::size_t start = 0;;) {
        // With a directory `workfile` on disk, "WORKFILE\workmoni.dat" gives `path` "workfile/"
        // before the second piece is looked up there. For the last piece `slash` is `npos`, and
        // the count `npos - start` takes all that is left.
        const auto slash = spelled.find('/', start);
        path += real_entry(path, spelled.substr(start, slash - start));
        if (slash == spelled.npos) return path;
        path += '/';
        start = slash + 1;
    }
}

std::string program_path(std::string_view name) {
    constexpr std::string_view extension = ".exe";
    constexpr std::string_view users_printer = "print/printer";
    std::string program = lower_case_utf8(native_name(name));
    if (program.ends_with(extension)) program.resize(program.size() - extension.size());
    if (program == users_printer) {
        // Only a regular file counts. Permission to run it is not tested here; `is_executable`
        // answers that.
        if (std::string in_workspace = real_path(users_printer); is_program(in_workspace)) return in_workspace;
    }
    // Without a slash, `npos + 1` wraps to 0 and keeps the whole name: "help/help" and "help" both
    // end as "help".
    return sibling_program(program.substr(program.rfind('/') + 1));
}

bool is_executable(const std::string& path) {
    return is_program(path) && access(path.c_str(), X_OK) == 0;
}

std::string native_name(std::string_view name) {
    std::string native(name);
    std::ranges::replace(native, '\\', '/');
    return native;
}

bool leaves_workspace(std::string_view name) {
    if (name.starts_with('/') || name.starts_with('\\')) return true;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        // Whole components are compared: "a\..\b" counts although it ends up inside again, "a/..b"
        // does not.
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::string sibling_program(std::string_view name) {
    return program_directory() + '/' + std::string(name);
}

std::string installed_data_directory() {
    return program_directory() + "/../share";
}

bool change_directory(std::string_view name) {
    return chdir(real_path(name).c_str()) == 0;
}

std::string current_directory() {
    std::string path(PATH_MAX, '\0');
    return getcwd(path.data(), path.size()) != nullptr ? path.substr(0, path.find('\0')) : std::string();
}

}  // namespace enginecalc
