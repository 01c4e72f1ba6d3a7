/*
 * Turns lines of text into assignments and puts them into a store. A line is split into words, and
 * the words become an `Assignment` whose values are doubles whatever type the record has. Their
 * number and type are checked later, against a record, by `with_elements`, which `stored_bytes`
 * and `store_assignments` share. Failures in parsing or fitting a line are caught and thrown again
 * with the place in front.
 */
#include "kit/workfile/input_file.hpp"

#include <cmath>
#include <limits>

#include "kit/workfile/failures.hpp"
#include "platform/bytes.hpp"
#include "platform/code_page.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

// An empty file name drops the line number too, since the values then come from no file.
Failure at_line(std::string_view file_name, int line, const Failure& failure) {
    const std::string place = std::string(file_name) + ", строка " + std::to_string(line) + ": ";
    return Failure((file_name.empty() ? "" : place) + failure.what());
}

// The range is tested before the cast, because converting a double that does not fit a 16-bit
// integer is undefined. For 'i' both 32768 and 2.5 are refused, while 2.0 passes.
template <Element T>
std::vector<T> elements_of(const Assignment& assignment) {
    std::vector<T> elements;
    for (double value : assignment.values) {
        if (value < std::numeric_limits<T>::lowest() || value > std::numeric_limits<T>::max()) {
            throw Failure(assignment.id.utf8() + ": значение слишком велико по модулю");
        }
        if (std::integral<T> && value != std::trunc(value)) throw Failure(assignment.id.utf8() + ": нужно целое число");
        elements.push_back(static_cast<T>(value));
    }
    return elements;
}

/// Calls `use` with the values as a vector of the record's type.
void with_elements(const Assignment& assignment, const identificator& record, auto use) {
    // The count in a record is signed; this comparison keeps a negative one from turning into a
    // huge unsigned number.
    if (std::cmp_not_equal(assignment.values.size(), record.quantity)) {
        throw Failure(assignment.id.utf8() + ": нужно значений: " + std::to_string(record.quantity) +
                      ", задано: " + std::to_string(assignment.values.size()));
    }
    switch (record.tip) {
        case 'f': return use(elements_of<float>(assignment));
        case 'd': return use(elements_of<double>(assignment));
        case 'i': return use(elements_of<std::int16_t>(assignment));
        default: throw Failure(assignment.id.utf8() + ": идентификатор не хранит значений");
    }
}

}  // namespace

// Needs at least one word. A name alone gives an assignment without values, which is refused later
// if the record wants some.
Assignment parse_assignment(std::span<const std::string_view> words) {
    const auto name = to_code_page(words.front());
    // The length is taken after the conversion: a Cyrillic letter takes two bytes in UTF-8, which
    // would count against the six.
    if (!name || name->size() > Identifier::length) {
        throw Failure(quoted(words.front()) + " - не идентификатор");
    }
    Assignment assignment{Identifier(*name)};
    for (std::string_view word : words.subspan(1)) {
        const auto number = parse_number(word);
        if (!number) throw Failure(assignment.id.utf8() + ": " + quoted(word) + " - не число");
        assignment.values.push_back(*number);
    }
    return assignment;
}

std::vector<Assignment> parse_input_file(std::string_view text, std::string_view file_name) {
    constexpr std::string_view byte_order_mark = "\uFEFF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

    std::vector<Assignment> assignments;
    int number = 0;
    for (std::string_view line : split_lines(text)) {
        // Counted before blank lines are skipped, so that a message gives the line's true place in
        // the file.
        ++number;
        const auto comment = line.find('#');
        // Without a '#' the position is `npos` and the whole line is taken. "AB0001 1.5 # width"
        // gives the words "AB0001" and "1.5", and later the label "width".
        const auto words = split_words(line.substr(0, comment));
        if (words.empty()) continue;
        try {
            assignments.push_back(parse_assignment(words));
        } catch (const Failure& failure) {
            throw at_line(file_name, number, failure);
        }
        assignments.back().line = number;
        if (comment != line.npos) assignments.back().label = trimmed(line.substr(comment + 1));
    }
    return assignments;
}

std::vector<Assignment> read_input_file(std::string_view file_name) {
    // About fifty times what `enginecalc inputs` writes of a whole project, comments included.
    constexpr std::uint64_t largest_input_file = 4 << 20;
    return parse_input_file(read_required_file(file_name, largest_input_file), file_name);
}

std::string stored_bytes(const Assignment& assignment, const identificator& record) {
    std::string bytes;
    with_elements(assignment, record, [&](const auto& elements) {
        for (auto element : elements) append_bytes(bytes, element);
    });
    return bytes;
}

void store_assignments(Store& store, std::span<const Assignment> assignments, std::string_view file_name) {
    const Templates templates;
    std::vector<Identifier> ids;
    for (const Assignment& assignment : assignments) {
        try {
            // Called for its checks alone, the bytes are dropped: a misfit must show before the
            // store is touched.
            stored_bytes(assignment, templates.record(assignment.id));
        } catch (const Failure& failure) {
            throw at_line(file_name, assignment.line, failure);
        }
        ids.push_back(assignment.id);
    }

    // Adds what the store lacks in one go, a repeated name once, before the values are written
    // over the defaults.
    store.compare_iden(ids);
    for (const Assignment& assignment : assignments) {
        with_elements(assignment, templates.record(assignment.id),
                      [&]<class T>(const std::vector<T>& elements) { store.write<T>(assignment.id, elements); });
    }
}

}  // namespace enginecalc
