#pragma once

#include <cmath>
#include <functional>
#include <memory_resource>
#include <unordered_map>

#include "calc/frame/binding.hpp"
#include "calc/frame/curve.hpp"
#include "calc/frame/report.hpp"
#include "kit/screen/wait_window.hpp"
#include "kit/workfile/store.hpp"

namespace enginecalc {

/// One run of a calculation on the current project.
///
/// What it writes and reports is held back until `commit`, so a run that fails changes no result; its own reads see
/// its writes. Every value read or written is checked to be finite.
class Run {
public:
    Run(WaitWindow& window, int regime);

    /// The regime on the command line, for the programs that take one.
    int regime() const { return regime_; }

    float read_value(Identifier id, const Limit& limit = any_number);
    /// A count or a choice, from `low` to `high`.
    int read_whole(Identifier id, int low, int high);
    void read_into(Identifier id, std::span<float> values);

    template <class Array = Curve>
    Array read_array(Identifier id) {
        Array values;
        read_into(id, values);
        return values;
    }

    /// Reads a list of bindings in order, over the members that `values` has already.
    template <class Bindings>
    BoundStruct<Bindings> read(const Bindings& bindings, BoundStruct<Bindings> values = {}) {
        std::vector<Identifier> ids;
        for (const auto& binding : bindings) ids.push_back(binding.id);
        store_.compare_iden(ids);
        for (const auto& binding : bindings) binding.set(values, read_value(binding.id, binding.limit));
        return values;
    }

    void write_value(Identifier id, double value);
    void write_array(Identifier id, std::span<const float> values);

    /// Gives the arrays of a `write_computed`, one for each of its identifiers in their order, in memory of its own
    /// that stays as it is until the next computation of the run.
    using Computation = std::function<void(std::vector<std::span<const float>>& arrays)>;

    /// Writes arrays that would take more memory to hold until the commit than to compute twice: `compute` gives the
    /// arrays of `ids`, `size` values each, and must give them alike, to the bit, every time. It is called now, and the
    /// arrays are checked as `write_array` checks them and returned; it is called again as they are stored, and when
    /// the run reads one of them. Each identifier is written once.
    std::span<const std::span<const float>> write_computed(std::span<const Identifier> ids, std::size_t size,
                                                           Computation compute);

    /// A result outside the limit of its binding stops the run, which then stores nothing. The results are held first,
    /// so that a refusal names the values that they come from as this run computed them.
    template <class Bindings>
    void write(const Bindings& bindings, const BoundStruct<Bindings>& values) {
        for (const auto& binding : bindings) {
            if (std::isfinite(static_cast<float>(binding.get(values)))) write_value(binding.id, binding.get(values));
        }
        for (const auto& binding : bindings)
            require_result(binding.id, binding.get(values), binding.limit, binding.from);
    }

    /// Refuses a result that its readers could not take, naming the values of `from`, an identifier list.
    void require_result(Identifier id, float value, const Limit& limit, std::string_view from);

    /// Adds a result that this run does not compute to the project, or leaves it as it is stored.
    void keep(Identifier id) { kept_.push_back(id); }

    /// Holds the progress bar still for a watching person.
    void linger() { window_.linger(); }

    Report& report() { return report_; }

    /// Stores the results and replaces the result file of this suffix, unless nothing was reported.
    void commit(std::string_view suffix);

private:
    /// The arrays of a `write_computed`, whose identifiers are those of `written_` from `first` on.
    struct Computed {
        std::size_t first;
        std::size_t count;
        std::size_t size;
        Computation compute;
    };

    /// Its arrays, computed once more.
    std::span<const std::span<const float>> compute_again(const Computed& computed);
    void advance_to(int percent);

    WaitWindow& window_;
    int regime_;
    int percent_ = 0;
    int reads_ = 0;

    Store store_;
    std::vector<Identifier> written_;  ///< in the order of their first write
    /// Their entries and those of `computed_at_`, which are never removed, are taken end to end and given back at once.
    std::pmr::monotonic_buffer_resource entries_;
    std::pmr::unordered_map<Identifier, std::vector<float>, Identifier::Hash> results_{&entries_};
    std::vector<Computed> computed_;
    /// Each computed identifier's `computed_` and its place among their identifiers.
    std::pmr::unordered_map<Identifier, std::pair<std::size_t, std::size_t>, Identifier::Hash> computed_at_{&entries_};
    std::vector<std::span<const float>> computed_arrays_;  ///< of the last computation
    std::vector<Identifier> kept_;
    Report report_;
};

}  // namespace enginecalc
