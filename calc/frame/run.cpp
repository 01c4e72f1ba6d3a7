#include "calc/frame/run.hpp"

#include <bit>
#include <cmath>
#include <cstring>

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
    if (!all_finite(values)) {
        throw Failure("Результат " + id.utf8() + " не является конечным числом; проверьте исходные данные");
    }
    const auto [result, is_new] = results_.try_emplace(id);
    result->second.assign(values.begin(), values.end());
    if (is_new) written_.push_back(id);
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
    // Each array's shape is checked before any is written.
    std::vector<std::span<const float>> arrays;
    arrays.reserve(written_.size());
    for (Identifier id : written_) arrays.emplace_back(results_.at(id));
    store_.write_each<float>(written_, arrays);
    advance_to(percent_when_stored);
    if (table && !table->put_in_place(Replacing::recomputable)) fail_to_write(table_name);
    advance_to(100);
}

void Run::advance_to(int percent) {
    if (percent > percent_) window_.calc_mess(percent_ = percent);
}

}  // namespace enginecalc
