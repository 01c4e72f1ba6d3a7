/*
 * Fills the current directory with the installed data that it lacks, then adds the working
 * directories and the demo project. A step that fails throws and leaves what is already made; a
 * later run passes over the existing files and goes on from there.
 */
#include "host/shell/workspace.hpp"

#include "kit/workfile/failures.hpp"
#include "kit/workfile/projects.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/file.hpp"
#include "platform/paths.hpp"

namespace enginecalc::shell {
namespace {

void require_directory(const std::string& name) {
    if (!make_directory(name)) throw Failure("Не удалось создать каталог " + name);
}

// An existing file is kept even if it differs from the installed one; directories are merged entry
// by entry.
void copy_missing(const std::string& source, const std::string& target) {
    if (is_directory(source)) {
        require_directory(target);
        for (const std::string& entry : list_directory(source))
            copy_missing(source + '/' + entry, target + '/' + entry);
    } else if (!file_exists(target) && !create_file(target, read_required_file(source))) {
        fail_to_write(target);
    }
}

void add_demo_project() {
    const DataKey demo = *DataKey::parse("demo");
    // Read before the demo project is created and written back afterwards, so a project chosen
    // earlier stays current. "demo" becomes current only if none was chosen.
    const DataKey chosen = file_exists(filekodex) ? read_current_key() : demo;
    if (!project_exists(demo)) {
        create_key_files(demo, {std::string("Рядный четырехцилиндровый тракторный дизель"_cp)}, true);
    } else if (file_exists(filekodex)) {
        return;
    }
    write_current_key(chosen);
}

}  // namespace

void init_workspace() {
    const std::string installed = installed_data_directory();
    // Checked first, so that nothing is created when the installed data are absent.
    if (!is_directory(installed)) throw broken_configuration(installed);
    copy_missing(installed, ".");
    for (const char* name : {"workfile", "result", "print", "list", "help", "graph"}) require_directory(name);
    add_demo_project();
}

}  // namespace enginecalc::shell
