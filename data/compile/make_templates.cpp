// make_templates IDENTIFIERS DEFAULTS...: writes the templates. The first file's head explains its form; the others
// are input files, whose identifiers are single floats unless the first file says otherwise.
#include "kit/screen/program.hpp"
#include "kit/workfile/input_file.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// "1,3..5" gives 1, 3, 4, 5; the numbers of a range are as wide as its first.
std::vector<std::string> alternatives(std::string_view list) {
    std::vector<std::string> all;
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        list.remove_prefix(std::min(item.size() + 1, list.size()));
        const auto dots = item.find("..");
        if (dots == item.npos) {
            all.emplace_back(item);
            continue;
        }
        for (int n = leading_integer(item); n <= leading_integer(item.substr(dots + 2)); ++n) {
            const std::string digits = std::to_string(n);
            all.push_back(std::string(dots - digits.size(), '0') + digits);
        }
    }
    return all;
}

void expand(const std::string& pattern, std::vector<Identifier>& ids) {
    const auto open = pattern.find('{');
    const auto close = pattern.find('}');
    if (open == pattern.npos) {
        if (pattern.size() > Identifier::length) throw Failure("too long: " + pattern + '\n');
        ids.emplace_back(pattern);
        return;
    }
    for (const std::string& choice : alternatives(pattern.substr(open + 1, close - open - 1))) {
        expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), ids);
    }
}

std::vector<identificator> declared_records(std::string_view source) {
    std::vector<identificator> records;
    for (std::string_view line : split_lines(source)) {
        const auto words = split_words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        std::vector<Identifier> ids;
        expand(std::string(words.at(2)), ids);
        const auto quantity = static_cast<std::int16_t>(parse_integer(words[1]).value());
        for (Identifier id : ids) records.push_back({.name = id, .tip = words[0].front(), .quantity = quantity});
    }
    return records;
}

int make_templates(const Arguments& arguments) {
    auto records = declared_records(read_required_file(arguments.at(0)));

    // Every identifier without a default points at the zeros that open the value file.
    const auto longest = std::ranges::max(records, {}, &identificator::quantity).quantity;
    std::string values(longest * sizeof(float), '\0');
    for (const std::string& file : std::span(arguments).subspan(1)) {
        for (const Assignment& assignment : read_input_file(file)) {
            auto record = std::ranges::find(records, assignment.id, &identificator::name);
            if (record == records.end()) record = records.insert(record, {assignment.id});
            record->adress0 = values.size();
            values += stored_bytes(assignment, *record);
        }
    }

    std::string directory;
    for (const identificator& record : records) append_record(directory, record, RecordLayout::templates);
    replace_file(filestartwork, values);
    replace_file(filestartconf, directory);
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::make_templates);
}
