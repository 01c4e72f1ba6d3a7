#include "kit/workfile/data_key.hpp"

#include "kit/workfile/failures.hpp"
#include "platform/code_page.hpp"
#include "platform/file.hpp"

namespace enginecalc {

std::optional<DataKey> DataKey::parse(std::string_view text) {
    const auto unfit = [](unsigned char c) { return c < ' ' || c == 127 || c == '/' || c == '\\'; };
    if (text.size() != length || std::ranges::any_of(text, unfit)) return std::nullopt;
    return DataKey(text);
}

DataKey DataKey::current() {
    std::optional<std::string> bytes;
    try {
        bytes = read_regular_file(filekodex, largest_key_file);
    } catch (const Failure& unreadable) {
        // A link or a giant at the key file's name: `use` puts a key file in its place.
        throw naming_other_projects(unreadable);
    }
    if (!bytes) throw not_a_workspace(filekodex);
    const auto key = parse(std::string_view(*bytes).substr(0, length));
    if (!key) throw naming_other_projects(broken_configuration(std::string(filekodex) + ": недопустимый ключ данных"));
    return *key;
}

std::string DataKey::utf8() const {
    return to_utf8(text_);
}

}  // namespace enginecalc
