#include "kit/workfile/projects.hpp"

#include "kit/workfile/failures.hpp"
#include "kit/workfile/templates.hpp"
#include "platform/bytes.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"
#include "platform/file.hpp"

namespace enginecalc {
namespace {

/// The key of a value file's name: eight characters and ".dat".
std::optional<DataKey> key_of_file(std::string_view file_name) {
    std::string name = to_code_page(file_name).value_or("");
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    if (name.size() != 12 || !name.ends_with(".dat") || name == "workmoni.dat") return std::nullopt;
    return DataKey::parse(name.substr(0, DataKey::length));
}

/// The files of a new project, whose only identifier is the mouse setting, as a store would add it.
std::pair<std::string, std::string> new_project_files(const ServiceInfo& info, bool use_mouse) {
    std::string values;
    for (const std::string& line : info) values += line.substr(0, longest_service_line) + '\0';
    identificator mouse = Templates().record(mouse_setting);
    if (mouse.tip != 'i' || mouse.quantity != 1) {
        throw unfit_record(mouse_setting, filestartconf, "тип или число значений не те, что нужны программе");
    }
    mouse.adress0 = values.size();
    append_bytes(values, use_mouse ? mouse_in_use : std::int16_t{0});
    std::string directory;
    append_record(directory, mouse, RecordLayout::project);
    return {values, directory};
}

/// The directory whose lock stands for the choice of the current project.
constexpr std::string_view choice_directory = "workfile";

DirectoryLock lock_choice(DirectoryLock::Kind kind) {
    auto lock = DirectoryLock::take(choice_directory, kind);
    if (!lock) throw broken_configuration(choice_directory);
    return std::move(*lock);
}

/// Waits until no calculations are held to the current project.
DirectoryLock lock_for_choosing() {
    return lock_choice(DirectoryLock::Kind::exclusive);
}

void write_key(const DirectoryLock&, const DataKey& key) {
    replace_file(filekodex, key.text());
}

PendingFile pending_file(const std::string& name, std::string_view bytes) {
    auto file = PendingFile::write(name, bytes);
    if (!file) fail_to_write(name);
    return std::move(*file);
}

}  // namespace

std::vector<DataKey> list_keys() {
    std::vector<DataKey> keys;
    for (const std::string& name : list_directory("workfile")) {
        if (auto key = key_of_file(name)) keys.push_back(*key);
    }
    std::ranges::sort(keys, {}, &DataKey::text);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

ProjectState project_state(const DataKey& key) {
    if (!file_exists(key.filework())) return file_exists(key.fileconf()) ? ProjectState::present : ProjectState::absent;
    // Every creation puts the mouse setting into a project.
    const auto directory = File::open(key.fileconf(), File::Mode::read);
    const bool has_records = directory && directory->size() > 0;
    return has_records ? ProjectState::present : ProjectState::half_made;
}

bool project_exists(const DataKey& key) {
    return project_state(key) != ProjectState::absent;
}

void require_workspace() {
    if (!file_exists(filekodex)) throw not_a_workspace(filekodex);
}

DataKey read_current_key() {
    // A link or a pipe at the key file's name is shown as no key, as garbage is: the project manager replaces it.
    const auto bytes = is_irregular_file(filekodex) ? std::nullopt : read_regular_file(filekodex, largest_key_file);
    const auto key = DataKey::parse(bytes.value_or("").substr(0, DataKey::length));
    return key ? *key : *DataKey::parse("vemo");
}

void write_current_key(const DataKey& key) {
    write_key(lock_for_choosing(), key);
}

ProjectHold::ProjectHold() : lock_(lock_choice(DirectoryLock::Kind::shared)) {}

bool ProjectHold::is_held() {
    return !DirectoryLock::try_take(choice_directory, DirectoryLock::Kind::exclusive) && is_directory(choice_directory);
}

ServiceInfo read_service_info(const DataKey& key) {
    constexpr std::size_t longest_shown = 79;
    // The lines head the value file, which is read no further.
    const auto values = File::open_regular(key.filework(), File::Mode::read);
    std::string bytes(values ? std::min<std::uint64_t>(values->size(), ServiceInfo().size() * (longest_shown + 1)) : 0,
                      '\0');
    if (values && !values->read_at(0, bytes)) bytes.clear();
    std::string_view rest = bytes;
    ServiceInfo info;
    for (std::string& line : info) {
        const std::string_view stored = rest.substr(0, rest.find('\0'));
        line = stored.substr(0, longest_shown);
        rest.remove_prefix(std::min(stored.size() + 1, rest.size()));
    }
    return info;
}

void create_key_files(const DataKey& key, const ServiceInfo& info, bool use_mouse) {
    if (key.text().find(' ') != std::string::npos) throw Failure("Ключ данных не может содержать пробелы");
    const DirectoryLock choosing = lock_for_choosing();
    if (project_state(key) == ProjectState::present) throw Failure("Проект " + key.utf8() + " уже существует");

    // Both files are made whole beside their places, and the directory comes last: a creation that is cut short
    // leaves no project, or one without a directory, which the next creation replaces.
    const auto [values, directory] = new_project_files(info, use_mouse);
    PendingFile pending_values = pending_file(key.filework(), values);
    PendingFile pending_directory = pending_file(key.fileconf(), directory);
    if (!pending_values.put_in_place()) fail_to_write(key.filework());
    if (!pending_directory.put_in_place()) {
        remove_file(key.filework());
        fail_to_write(key.fileconf());
    }
    write_key(choosing, key);
}

}  // namespace enginecalc
