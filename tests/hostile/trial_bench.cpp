/*
 * Finds out what one changed input does to a chain of calculations. The constructor runs the chain
 * once and moves the project into the templates after each step, so that the design's values
 * become the defaults, and notes which records each step left. A trial then starts from an empty
 * project holding one input and runs just the steps whose records differ from those defaults.
 * Trials share the project's files and must run one after another.
 */
#include "tests/hostile/trial_bench.hpp"

#include <cmath>
#include <cstring>

#include "kit/workfile/data_key.hpp"
#include "platform/text.hpp"
#include "tests/support/eventually.hpp"

namespace enginecalc::test {
namespace {

/// The current project's work files as they are now.
struct Project {
    // Both files are read when the object is made, so it goes stale as soon as a program writes to
    // them; make a new one then.
    Directory directory{read_required_file(DataKey::current().fileconf()), RecordLayout::project};
    std::string values = read_required_file(DataKey::current().filework());

    std::string_view bytes_of(const identificator& record) const {
        // The address counts bytes and the quantity floats: a quantity of 3 covers 12 bytes. The
        // view points into values and must not outlive the project.
        return std::string_view(values).substr(record.adress0, record.quantity * sizeof(float));
    }

    bool differs(const Templates& templates, Identifier id) const {
        const auto record = directory.find(id);
        // A record that the project lacks does not differ, as its default still applies.
        return record && bytes_of(*record) != templates.defaults(templates.record(id), StoreVariant::c);
    }

    bool is_finite(const identificator& record) const {
        std::vector<float> numbers(record.quantity);
        std::memcpy(numbers.data(), bytes_of(record).data(), bytes_of(record).size());
        return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
    }
};

/// Nothing if the program hangs.
std::optional<Outcome> outcome_of(const shell::Step& step) {
    const auto output = File::open("output", File::Mode::overwrite);
    const Arguments arguments = step.regime != 0 ? Arguments{std::to_string(step.regime)} : Arguments{};
    Child child(program(step.calculation->name), arguments, {.output = &output.value()});
    if (!eventually([&] { return child.exit_code().has_value(); })) return std::nullopt;
    return Outcome{child.wait(), read_required_file("output")};
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

TrialBench::TrialBench(const Workspace& workspace, const shell::Chain& chain) : workspace_(workspace) {
    move_project_to_templates();
    for (const shell::Step& step : chain) {
        workspace.calculate({step.command()});
        stages_.push_back({step, move_project_to_templates()});
    }
    // Read last, when the templates hold the results of the whole chain.
    baseline_ = Templates();
}

std::string TrialBench::faults_with(Identifier input, float value) {
    empty_project();
    workspace_.set(input, value);

    std::string faults;
    Project project;
    for (const auto& [step, used] : stages_) {
        if (std::ranges::none_of(used, [&](Identifier id) { return project.differs(baseline_, id); })) continue;
        if (const std::string fault = fault_of(step, value); !fault.empty()) {
            faults += step.command() + ": " + fault + '\n';
        }
        // The step may have changed results that later steps use, and only a fresh snapshot shows
        // them to the test above.
        project = Project();
    }
    for (const identificator& record : project.directory.records()) {
        if (project.differs(baseline_, record.name) && !project.is_finite(record)) {
            faults += record.name.utf8() + " is stored and not finite\n";
        }
    }
    return faults;
}

void TrialBench::empty_project() const {
    const DataKey key = DataKey::current();
    replace_file(key.fileconf(), "");
    replace_file(key.filework(), "");
}

std::vector<Identifier> TrialBench::move_project_to_templates() const {
    const Project project;
    const std::string old_values = read_required_file(filestartwork);

    std::vector<Identifier> moved;
    std::string records;
    for (identificator record : project.directory.records()) {
        moved.push_back(record.name);
        // The new values go behind the old: with 400 bytes there already, a record at 8 moves to
        // 408, and older records keep their addresses.
        record.adress0 += old_values.size();
        append_record(records, record, RecordLayout::templates);
    }
    // Of two records of one name the first counts.
    replace_file(filestartconf, records + read_required_file(filestartconf));
    replace_file(filestartwork, old_values + project.values);
    empty_project();
    return moved;
}

std::string TrialBench::fault_of(const shell::Step& step, float value) {
    ++runs_;
    const auto outcome = outcome_of(step);
    if (!outcome) return "hangs";

    const int exit_code = outcome->exit_code;
    const std::string& message = outcome->output;
    // Checked before the refusals, because a normal exit code need not be 0: thermal 5 ends
    // normally with 1, which would else look like a refusal.
    if (exit_code == step.calculation->exit_code) {
        const std::string table = read_file(DataKey::current().result_file(step.suffix())).value_or("");
        return contains(table, "nan") || contains(table, "inf") ? "prints a number that is not finite" : "";
    }

    ++refusals_;
    const bool is_refusal = exit_code == 1 || exit_code == 2;
    if (!is_refusal || contains(message, "Внутренняя ошибка")) {
        return "ends with " + std::to_string(exit_code) + ": " + message;
    }
    // Output of nothing but blanks counts as no message.
    if (split_words(message).empty()) return "fails without a message";
    // An extreme value may overflow anywhere, but a zero divisor is known before computing.
    if (value == 0 && contains(message, "не является конечным числом")) return "does not name the input: " + message;
    return "";
}

}  // namespace enginecalc::test
