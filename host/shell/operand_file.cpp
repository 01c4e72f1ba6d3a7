#include "host/shell/operand_file.hpp"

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

}  // namespace

void remember_start_directory() {
    start_directory() = current_directory();
}

std::string operand_file(const std::string& name) {
    if (name.starts_with('/') || file_exists(name)) return name;

    const std::string workspace = current_directory();
    const std::string& started_in = start_directory();
    if (started_in.empty() || started_in == workspace) {
        throw Failure("Нет файла " + quoted(name) + " в рабочем каталоге " + workspace);
    }
    const std::string beside_caller = started_in + '/' + name;
    if (file_exists(beside_caller)) return beside_caller;
    throw Failure("Нет файла " + quoted(name) + " ни в рабочем каталоге " + workspace + ", ни в каталоге " +
                  started_in);
}

}  // namespace enginecalc::shell
