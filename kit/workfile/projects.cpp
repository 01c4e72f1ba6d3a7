#include "kit/workfile/projects.hpp"

#include "kit/workfile/store.hpp"
#include "platform/code_page.hpp"
#include "platform/directories.hpp"
#include "platform/failure.hpp"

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

/// A file that is removed again unless it is kept.
class NewFile {
public:
    NewFile(std::string name, std::string_view bytes) : name_(std::move(name)) {
        if (!create_file(name_, bytes)) fail_to_write(name_);
    }
    NewFile(const NewFile&) = delete;
    ~NewFile() {
        if (!kept_) remove_file(name_);
    }

    void keep() { kept_ = true; }

private:
    std::string name_;
    bool kept_ = false;
};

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

bool project_exists(const DataKey& key) {
    return file_exists(key.filework()) || file_exists(key.fileconf());
}

DataKey read_current_key() {
    const auto key = DataKey::parse(read_file(filekodex).value_or("").substr(0, DataKey::length));
    return key ? *key : *DataKey::parse("vemo");
}

void write_current_key(const DataKey& key) {
    replace_file(filekodex, key.text());
}

ServiceInfo read_service_info(const DataKey& key) {
    constexpr std::size_t longest_shown = 79;
    const std::string bytes = read_file(key.filework()).value_or("");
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
    if (project_exists(key)) throw Failure("Проект " + key.utf8() + " уже существует");

    std::string service_lines;
    for (const std::string& line : info) service_lines += line.substr(0, longest_service_line) + '\0';
    NewFile values(key.filework(), service_lines);
    NewFile directory(key.fileconf(), "");
    Store(StoreVariant::c, key).write<std::int16_t>(mouse_setting, use_mouse ? mouse_in_use : 0);
    write_current_key(key);
    values.keep();
    directory.keep();
}

}  // namespace enginecalc
