#include "host/shell/operand_file.hpp"

#include <filesystem>

#include "platform/failure.hpp"
#include "platform/file.hpp"
#include "platform/paths.hpp"
#include "platform/text.hpp"

namespace enginecalc::shell {
namespace {

std::string& start_directory() {
    static std::string directory;
    return directory;
}

/// The directory where the command was started, which `-C` may have left.
std::string started_in() {
    return start_directory().empty() ? current_directory() : start_directory();
}

/// "./x", "../x" and "/x" are written with the directory in mind where the command was started, as in any other
/// command; only a bare name may mean a file of the workspace.
bool names_start_directory(std::string_view name) {
    return name.starts_with('/') || name.starts_with("./") || name.starts_with("../") || name == "." || name == "..";
}

std::string absolute(const std::string& directory, const std::string& name) {
    return (std::filesystem::path(directory) / name).lexically_normal().string();
}

std::string file_in_start_directory(const std::string& name) {
    const std::string path = absolute(started_in(), name);
    if (file_exists(path)) return path;
    throw Failure("Нет файла " + enginecalc::quoted(name) +
                  (name.starts_with('/') ? "" : " в каталоге " + started_in()));
}

}  // namespace

void remember_start_directory() {
    start_directory() = current_directory();
}

std::string operand_file(const std::string& name) {
    if (names_start_directory(name)) return file_in_start_directory(name);

    const std::string workspace = current_directory();
    if (file_exists(name)) return absolute(workspace, real_path(name));
    if (started_in() == workspace)
        throw Failure("Нет файла " + enginecalc::quoted(name) + " в рабочем каталоге " + workspace);

    const std::string beside_caller = absolute(started_in(), name);
    if (file_exists(beside_caller)) return beside_caller;
    throw Failure("Нет файла " + enginecalc::quoted(name) + " ни в рабочем каталоге " + workspace + ", ни в каталоге " +
                  started_in());
}

}  // namespace enginecalc::shell
