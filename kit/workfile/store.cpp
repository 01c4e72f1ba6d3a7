#include "kit/workfile/store.hpp"

#include <algorithm>
#include <unordered_set>

#include "kit/workfile/damage.hpp"
#include "kit/workfile/failures.hpp"

namespace enginecalc {
namespace {

File open_work_file(const std::string& name, File::Mode mode) {
    auto file = File::open(name, mode);
    if (file) return std::move(*file);
    const bool write_protected = File::open(name, File::Mode::read).has_value();
    throw broken_configuration(name + (write_protected ? ": файл защищен от записи" : ""));
}

/// The value file's size once no other program uses the project.
std::uint64_t lock_and_measure(File& records, const std::string& name, const ValueFile& values) {
    if (!records.lock()) throw broken_configuration(name);
    return values.size();
}

/// Looks at the size first, so that no time goes into reading a directory that cannot be this project's.
Directory read_directory(File& records, const std::string& name, std::uint64_t values_size) {
    if (!may_describe(records.size(), values_size)) throw damaged_file(name, "записей больше, чем значений");
    auto directory = Directory::read(records, RecordLayout::project);
    if (!directory) throw broken_configuration(name);
    return std::move(*directory);
}

std::size_t read_description_size(const ValueFile& values) {
    constexpr std::size_t longest_description = 240;
    std::string head(std::min<std::uint64_t>(values.size(), longest_description), '\0');
    return values.read_at(0, head) ? description_size(head) : 0;
}

template <Element T>
std::vector<double> read_as(Store& store, const identificator& record) {
    std::vector<T> values(std::max<int>(record.quantity, 0));
    store.read_work<T>({&record.name, 1}, values);
    return {values.begin(), values.end()};
}

}  // namespace

Store::Store(StoreVariant variant, const DataKey& key, File::Mode mode)
    : variant_(variant),
      key_(key),
      values_name_(key.filework()),
      values_(open_work_file(values_name_, mode)),
      records_(open_work_file(key.fileconf(), mode)),
      values_size_(lock_and_measure(records_, key.fileconf(), values_)),
      directory_(read_directory(records_, key.fileconf(), values_size_)) {
    // A project that has lost its records, or values, would otherwise go on with the templates' defaults.
    check_directory(directory_, variant_, key.fileconf(), read_description_size(values_), values_size_);
}

void Store::compare_iden(std::span<const Identifier> list) {
    std::vector<Identifier> absent;
    std::unordered_set<Identifier, Identifier::Hash> listed;
    for (Identifier id : list) {
        if (directory_.find(id) == nullptr && listed.insert(id).second) absent.push_back(id);
    }
    if (!absent.empty()) iden_plus(absent);
}

void Store::require_shape(Identifier id, std::size_t count, std::size_t size) {
    const identificator& record = find_or_add(id);
    if (transfer_size(record, size, count * size) != count * size) {
        throw unfit_record(id, values_name_, "тип или число значений не те, что нужны программе");
    }
}

std::vector<double> Store::read_numbers(Identifier id) {
    const identificator record = find_or_add(id);
    switch (element_size(record.tip, variant_)) {
        case sizeof(float): return read_as<float>(*this, record);
        case sizeof(double): return read_as<double>(*this, record);
        case sizeof(std::int16_t): return read_as<std::int16_t>(*this, record);
        default: return {};
    }
}

std::size_t Store::read_elements(std::span<const Identifier> list, std::span<char> array, std::size_t size) {
    std::size_t done = 0;
    for (Identifier id : list) {
        const identificator& record = find_or_add(id);
        const std::size_t bytes = transfer_size(record, size, array.size() - done);
        if (!values_.read_at(record.adress0, array.subspan(done, bytes))) {
            throw unfit_record(id, values_name_, "значения не читаются");
        }
        done += bytes;
    }
    return done / size;
}

void Store::write_pieces(std::span<const Identifier> list, std::span<const std::string_view> pieces, std::size_t size) {
    struct Placed {
        std::uint64_t offset;
        std::string_view bytes;
    };
    std::vector<Placed> placed;
    placed.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (variant_ != StoreVariant::c) require_present(list[k]);
        require_shape(list[k], pieces[k].size() / size, size);
        placed.push_back({directory_.find(list[k])->adress0, pieces[k]});
    }
    // Whatever lies end to end in the file is written with one call.
    std::ranges::stable_sort(placed, {}, &Placed::offset);
    std::vector<std::string_view> run;
    for (auto first = placed.begin(); first != placed.end();) {
        std::uint64_t end = first->offset;
        run.clear();
        auto next = first;
        for (; next != placed.end() && next->offset == end; ++next) {
            run.push_back(next->bytes);
            end += next->bytes.size();
        }
        if (!values_.write_at(first->offset, run)) fail_to_write(values_name_);
        first = next;
    }
}

std::size_t Store::write_elements(std::span<const Identifier> list, std::string_view array, std::size_t size) {
    std::size_t done = 0;
    for (Identifier id : list) {
        const identificator& record = variant_ == StoreVariant::c ? find_or_add(id) : require_present(id);
        const std::size_t bytes = transfer_size(record, size, array.size() - done);
        if (!values_.write_at(record.adress0, array.substr(done, bytes))) fail_to_write(values_name_);
        done += bytes;
    }
    return done / size;
}

std::size_t Store::transfer_size(const identificator& record, std::size_t size, std::size_t room) const {
    const std::size_t bytes = checked_extent(record, variant_, values_name_, values_size_);
    if (bytes != 0 && element_size(record.tip, variant_) != size) {
        throw unfit_record(record.name, values_name_, "тип значений не тот, что нужен программе");
    }
    if (bytes > room) throw unfit_record(record.name, values_name_, "значений больше, чем принимает программа");
    return bytes;
}

const identificator& Store::require_present(Identifier id) const {
    const identificator* record = directory_.find(id);
    if (record == nullptr) throw missing_identifier(id);
    return *record;
}

const identificator& Store::find_or_add(Identifier id) {
    if (const identificator* record = directory_.find(id)) return *record;
    iden_plus({&id, 1});
    return directory_.records().back();
}

void Store::iden_plus(std::span<const Identifier> absent) {
    if (!templates_) templates_.emplace();

    for (Identifier id : absent) {
        const identificator& pattern = templates_->record(id);
        const std::string_view values = templates_->defaults(pattern, variant_);
        identificator added = pattern;
        added.adress0 = values_size_;
        std::string record;
        append_record(record, added, RecordLayout::project);

        // Values first, one identifier at a time: a program killed in between leaves the unused values of one
        // identifier, never a record without its values. The record goes behind the last whole one, over what an
        // earlier kill may have torn.
        if (!values_.write_at(values_size_, values)) fail_to_write(values_name_);
        values_size_ += values.size();
        const std::size_t records_end = directory_.records().size() * static_cast<std::size_t>(RecordLayout::project);
        if (!records_.write_at(records_end, record)) fail_to_write(key_.fileconf());
        directory_.add(added);
    }
}

}  // namespace enginecalc
