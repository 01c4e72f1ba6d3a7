// make_templates IDENTIFIERS DEFAULTS...: writes the templates. The first file's head explains its form; the others
// are input files, whose identifiers are single floats unless the first file says otherwise.
#include "kit/screen/program.hpp"
#include "kit/workfile/input_file.hpp"
#include "kit/workfile/patterns.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

std::vector<identificator> declared_records(std::string_view source) {
    std::vector<identificator> records;
    for (std::string_view line : split_lines(source)) {
        const auto words = split_words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        const auto quantity = static_cast<std::int16_t>(parse_integer(words.at(1)).value());
        for (Identifier id : expand_patterns(words.at(2))) {
            records.push_back({.name = id, .tip = words[0].front(), .quantity = quantity});
        }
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
    return enginecalc::run_program(argc, argv, "make_templates IDENTIFIERS DEFAULTS...", enginecalc::make_templates);
}
