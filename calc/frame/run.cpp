#include "calc/frame/run.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

// The progress bar's shares.
constexpr int percent_when_read = 50;
constexpr int percent_when_computed = 60;
constexpr int percent_when_stored = 95;

bool is_finite(float value) {
    return std::isfinite(value);
}

/// A finite value less itself is 0, and infinities and NaNs give NaN. Sixteen values at a time, without a branch for
/// each, which makes it several times faster than a search for the first that is not finite.
bool all_finite(std::span<const float> values) {
    using Floats = float __attribute__((vector_size(16)));
    using Bits = std::uint32_t __attribute__((vector_size(16)));
    constexpr std::size_t lanes = sizeof(Floats) / sizeof(float);
    const auto difference = [&](std::size_t at) {
        Floats four;
        std::memcpy(&four, &values[at], sizeof four);
        return std::bit_cast<Bits>(four - four);
    };
    Bits found{};
    std::size_t at = 0;
    for (; at + 4 * lanes <= values.size(); at += 4 * lanes) {
        found |= difference(at) | difference(at + lanes) | difference(at + 2 * lanes) | difference(at + 3 * lanes);
    }
    std::uint32_t any = 0;
    for (; at < values.size(); ++at) any |= std::bit_cast<std::uint32_t>(values[at] - values[at]);
    for (std::size_t lane = 0; lane < lanes; ++lane) any |= found[lane];
    return any == 0;
}

Failure not_finite(Identifier id) {
    return Failure("Результат " + id.utf8() + " не является конечным числом; проверьте исходные данные");
}

}  // namespace

Run::Run(WaitWindow& window, int regime) : window_(window), regime_(regime), store_(StoreVariant::c) {}

float Run::read_value(Identifier id, const Limit& limit) {
    float value = 0;
    read_into(id, {&value, 1});
    require(id, value, limit);
    return value;
}

int Run::read_whole(Identifier id, int low, int high) {
    return static_cast<int>(read_value(id, whole(low, high)));
}

void Run::read_into(Identifier id, std::span<float> values) {
    if (const auto result = results_.find(id); result != results_.end() && result->second.size() == values.size()) {
        // std::copy moves the values at once, where std::ranges::copy copies them one by one.
        std::copy(result->second.begin(), result->second.end(), values.begin());
        return;
    }
    if (const auto computed = computed_at_.empty() ? computed_at_.end() : computed_at_.find(id);
        computed != computed_at_.end()) {
        const auto [of, place] = computed->second;
        const std::span<const float> array = compute_again(computed_[of])[place];
        if (array.size() == values.size()) {
            std::copy(array.begin(), array.end(), values.begin());
            return;
        }
    }
    store_.read(id, values);
    if (!all_finite(values)) require(id, *std::ranges::find_if_not(values, is_finite), any_number);
    // The number of reads is not known beforehand, so the bar approaches their share ever more slowly.
    ++reads_;
    advance_to(percent_when_read * reads_ / (reads_ + 25));
}

void Run::write_value(Identifier id, double value) {
    const auto stored = static_cast<float>(value);
    write_array(id, {&stored, 1});
}

void Run::write_array(Identifier id, std::span<const float> values) {
    if (!all_finite(values)) throw not_finite(id);
    if (!computed_at_.empty() && computed_at_.contains(id)) {
        throw std::logic_error("a computed result is written again");
    }
    const auto [result, is_new] = results_.try_emplace(id);
    result->second.assign(values.begin(), values.end());
    if (is_new) written_.push_back(id);
}

std::span<const std::span<const float>> Run::write_computed(std::span<const Identifier> ids, std::size_t size,
                                                            Computation compute) {
    const std::size_t of = computed_.size();
    for (std::size_t place = 0; place < ids.size(); ++place) {
        if (results_.contains(ids[place]) || !computed_at_.try_emplace(ids[place], of, place).second) {
            throw std::logic_error("a computed result is written again");
        }
    }
    computed_.push_back({written_.size(), ids.size(), size, std::move(compute)});
    written_.insert(written_.end(), ids.begin(), ids.end());
    const auto arrays = compute_again(computed_.back());
    for (std::size_t place = 0; place < ids.size(); ++place) {
        if (!all_finite(arrays[place])) throw not_finite(ids[place]);
    }
    return arrays;
}

std::span<const std::span<const float>> Run::compute_again(const Computed& computed) {
    computed_arrays_.clear();
    computed.compute(computed_arrays_);
    if (computed_arrays_.size() != computed.count ||
        std::ranges::any_of(computed_arrays_, [&](auto array) { return array.size() != computed.size; })) {
        throw std::logic_error("a computation gives arrays of another shape");
    }
    return computed_arrays_;
}

void Run::require_result(Identifier id, float value, const Limit& limit, std::string_view from) {
    const bool finite = std::isfinite(value);
    if (finite && limit.allows(value)) return;
    std::string sources;
    for (Identifier source : identifier_list(from)) {
        sources += (sources.empty() ? "" : ", ") + source.utf8() + " = " + number_text(read_value(source));
    }
    const std::string what = finite
                                 ? " = " + number_text(value) + " недопустим (допустимо: " + limit.description() + ")"
                                 : " не является конечным числом";
    throw Failure("Результат " + id.utf8() + what + "; " +
                  (sources.empty() ? "проверьте исходные данные" : "он получен из " + sources));
}

void Run::commit(std::string_view suffix) {
    advance_to(percent_when_computed);
    // The table is written first and put in place last, so that a disk without room for it leaves the project as it
    // was. The project's lock, which the store holds until the run ends, lets one program at a time write it.
    const std::string table_name = store_.key().result_file(suffix);
    auto table = report_.empty() ? std::nullopt : PendingFile::write(table_name, report_.text(), Writers::one);
    if (!report_.empty() && !table) fail_to_write(table_name);

    store_.compare_iden(kept_);
    store_.compare_iden(written_);
    // Each array's shape is checked before any is written; the computed ones are computed again one lot at a time.
    std::vector<Identifier> held;
    std::vector<std::span<const float>> arrays;
    held.reserve(results_.size());
    arrays.reserve(results_.size());
    for (Identifier id : written_) {
        if (const auto result = results_.find(id); result != results_.end()) {
            held.push_back(id);
            arrays.emplace_back(result->second);
            if (!computed_.empty()) store_.require_shape(id, result->second.size(), sizeof(float));
        } else {
            store_.require_shape(id, computed_[computed_at_.at(id).first].size, sizeof(float));
        }
    }
    store_.write_each<float>(held, arrays);
    for (const Computed& computed : computed_) {
        store_.write_each<float>(std::span(written_).subspan(computed.first, computed.count), compute_again(computed));
    }
    advance_to(percent_when_stored);
    if (table && !table->put_in_place(Replacing::recomputable)) fail_to_write(table_name);
    advance_to(100);
}

void Run::advance_to(int percent) {
    if (percent > percent_) window_.calc_mess(percent_ = percent);
}

}  // namespace enginecalc
