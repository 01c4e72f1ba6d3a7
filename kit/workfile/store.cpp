/*
 * Opens a project's value file and directory as a pair and moves values between program arrays and
 * the value file, by way of the directory's records. Construction locks, measures, reads the
 * directory and checks it, in that order. An identifier without a record is answered from the
 * templates when a read-only store is read; elsewhere it is added or refused, depending on the
 * call and the variant. `values_size_` is where the value file ends, `owned_end_` where the values
 * of its records end; an addition first makes the two equal.
 */
#include "kit/workfile/store.hpp"

#include <algorithm>
#include <unordered_set>

#include "kit/workfile/damage.hpp"
#include "kit/workfile/failures.hpp"
#include "kit/workfile/projects.hpp"

namespace enginecalc {
namespace {

// When the file does not open, the causes are tried from the most particular to the most general,
// so that the message names the real one: not a regular file, no such project, readable but not
// writable, and last a missing or unreadable file.
File open_work_file(const DataKey& key, const std::string& name, File::Mode mode) {
    auto file = File::open_regular(name, mode);
    if (file) return std::move(*file);
    try {
        // Caught just below, to add the way on to other projects to the message.
        if (is_irregular_file(name)) fail_irregular(name);
    } catch (const Failure& irregular) {
        throw naming_other_projects(irregular);
    }
    if (!project_exists(key)) throw gone_project(key.utf8(), key.filework());
    if (File::open_regular(name, File::Mode::read)) throw broken_configuration(name + ": файл защищен от записи");
    // One of the project's two files is missing, or cannot be opened at all.
    throw naming_other_projects(broken_configuration(name));
}

/// The value file's size once no other program uses the project.
std::uint64_t lock_and_measure(File& records, const std::string& name, const ValueFile& values) {
    // The size is taken after the lock: before it, another program might still be adding values,
    // and the directory would be checked against an outdated end.
    if (!records.lock()) throw broken_configuration(name);
    return values.size();
}

/// Looks at the sizes first, so that no time goes into reading a directory that cannot be this project's.
Directory read_directory(File& records, const std::string& name, std::uint64_t values_size) {
    // The size is taken once and handed on, so that the limits are checked for the same number of
    // bytes that is then read.
    const std::uint64_t size = records.size();
    if (size > largest_project_directory()) {
        throw naming_other_projects(damaged_file(name, "записей в нем больше, чем идентификаторов в системе"));
    }
    if (!may_describe(size, values_size)) {
        throw naming_other_projects(damaged_file(name, "записей больше, чем значений"));
    }
    auto directory = Directory::read(records, size, RecordLayout::project);
    if (!directory) throw broken_configuration(name);
    return std::move(*directory);
}

std::size_t read_description_size(const ValueFile& values, std::uint64_t values_size) {
    // The four service lines of a new project take at most 59 characters and a zero byte each: 4 *
    // 60 = 240.
    constexpr std::size_t longest_description = 240;
    std::string head(std::min<std::uint64_t>(values_size, longest_description), '\0');
    // A head that cannot be read counts as no description.
    return values.read_at(0, head) ? description_size(head) : 0;
}

/// Where the values that the directory owns end; damage is told with the way on to another project.
std::uint64_t checked_owned_end(const Directory& directory, StoreVariant variant, const std::string& name,
                                const ValueFile& values, std::uint64_t values_size) {
    try {
        return check_directory(directory, variant, name, read_description_size(values, values_size), values_size);
    } catch (const Failure& damage) {
        // Zeros where the file was cut short beneath its mapping are no damage of its records.
        if (directory.torn()) throw broken_configuration(name);
        throw naming_other_projects(damage);
    }
}

template <Element T>
std::vector<double> read_as(Store& store, const identificator& record) {
    // A negative count is taken as none. Floats and 16-bit integers widen to double without loss.
    std::vector<T> values(std::max<int>(record.quantity, 0));
    store.read_work<T>({&record.name, 1}, values);
    return {values.begin(), values.end()};
}

}  // namespace

// Members are initialised in the order in which the class declares them, whatever the order here.
// The later ones use the earlier: the lock needs the open directory file, the directory needs the
// measured size, and the owned end needs both.
Store::Store(StoreVariant variant, const DataKey& key, File::Mode mode)
    : variant_(variant),
      mode_(mode),
      key_(key),
      values_name_(key.filework()),
      values_(open_work_file(key, values_name_, mode)),
      records_(open_work_file(key, key.fileconf(), mode)),
      values_size_(lock_and_measure(records_, key.fileconf(), values_)),
      directory_(read_directory(records_, key.fileconf(), values_size_)),
      // A project that has lost its records, or values, would otherwise go on with the templates' defaults.
      owned_end_(checked_owned_end(directory_, variant_, key.fileconf(), values_, values_size_)) {
    if (values_size_ > owned_end_) check_unowned();
    // Asked last, because the checks above read the mapped records: a file cut short meanwhile
    // would have shown them zeros.
    if (directory_.torn()) fail_torn();
}

// A read-only store is left as it is, since its reads take the defaults of absent identifiers from
// the templates.
void Store::compare_iden(std::span<const Identifier> list) {
    if (mode_ == File::Mode::read) return;
    std::vector<Identifier> absent;
    std::unordered_set<Identifier, Identifier::Hash> listed;
    for (Identifier id : list) {
        // The set is consulted for absent names alone and lets a repeated one through once;
        // otherwise it would get two records.
        if (!find(id) && listed.insert(id).second) absent.push_back(id);
    }
    if (!absent.empty()) iden_plus(absent);
}

void Store::require_shape(Identifier id, std::size_t count, std::size_t size) {
    // Here the identifier has no record and the store cannot add one, so the templates' record is
    // measured instead.
    if (const auto pattern = unadded(id)) {
        if (element_size(pattern->tip, variant_) != size || static_cast<std::size_t>(pattern->quantity) != count) {
            throw unfit_record(id, filestartconf, "тип или число значений не те, что нужны программе");
        }
        return;
    }
    const identificator record = find_or_add(id);
    // Too many stored values fail inside `transfer_size`, too few here. If a program wants 4
    // floats, a record of 3 gives 12 bytes, not 16, and is refused.
    if (transfer_size(record, size, count * size) != count * size) {
        throw unfit_record(id, values_name_, "тип или число значений не те, что нужны программе");
    }
}

std::vector<double> Store::read_numbers(Identifier id) {
    const auto pattern = unadded(id);
    const identificator record = pattern ? *pattern : find_or_add(id);
    // The size of an element picks the type to read as; a record whose type matches none of the
    // three gives an empty list.
    switch (element_size(record.tip, variant_)) {
        case sizeof(float): return read_as<float>(*this, record);
        case sizeof(double): return read_as<double>(*this, record);
        case sizeof(std::int16_t): return read_as<std::int16_t>(*this, record);
        default: return {};
    }
}

// The values of the identifiers are packed end to end in the order of the list. `done` counts
// bytes, the result elements: 3 floats and then 2 fill 20 bytes and return 5.
std::size_t Store::read_elements(std::span<const Identifier> list, std::span<char> array, std::size_t size) {
    std::size_t done = 0;
    for (Identifier id : list) {
        if (const auto pattern = unadded(id)) {
            done += copy_defaults(*pattern, array.subspan(done), size);
            continue;
        }
        const identificator record = find_or_add(id);
        // The room passed on is what the earlier identifiers have left, so the array cannot be
        // overrun.
        const std::size_t bytes = transfer_size(record, size, array.size() - done);
        if (!values_.read_at(record.adress0, array.subspan(done, bytes))) {
            throw unfit_record(id, values_name_, "значения не читаются");
        }
        done += bytes;
    }
    return done / size;
}

// `pieces` must have an entry for each identifier of the list. Shapes are checked and addresses
// gathered for the whole list before the first value is written, so a misfit leaves the stored
// values as they were.
void Store::write_pieces(std::span<const Identifier> list, std::span<const std::string_view> pieces, std::size_t size) {
    struct Placed {
        std::uint64_t offset;
        std::string_view bytes;
    };
    std::vector<Placed> placed;
    placed.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        // Outside `StoreVariant::c` an absent identifier is a failure; there, `require_shape` may
        // add it, which is why the address is looked up afterwards.
        if (variant_ != StoreVariant::c) require_present(list[k]);
        require_shape(list[k], pieces[k].size() / size, size);
        placed.push_back({find(list[k])->adress0, pieces[k]});
    }
    // Whatever lies end to end in the file is written with one call.
    std::ranges::stable_sort(placed, {}, &Placed::offset);
    std::vector<std::string_view> run;
    for (auto first = placed.begin(); first != placed.end();) {
        // `end` moves along with the pieces gathered. With 12 bytes at 100, 8 at 112 and 4 at 200,
        // the first two go out in one call at 100 and the third in its own. A second piece for the
        // same address starts a new run, and as the sort is stable, the later one in the list
        // wins.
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

// Unlike `write_pieces`, this writes an identifier as soon as it is checked: a failure further
// down the list leaves the earlier ones written.
std::size_t Store::write_elements(std::span<const Identifier> list, std::string_view array, std::size_t size) {
    std::size_t done = 0;
    for (Identifier id : list) {
        const identificator record = variant_ == StoreVariant::c ? find_or_add(id) : require_present(id);
        const std::size_t bytes = transfer_size(record, size, array.size() - done);
        if (!values_.write_at(record.adress0, array.substr(done, bytes))) fail_to_write(values_name_);
        done += bytes;
    }
    return done / size;
}

std::size_t Store::transfer_size(const identificator& record, std::size_t size, std::size_t room) const {
    const std::size_t bytes = checked_extent(record, variant_, values_name_, values_size_);
    // A record without bytes has no values whose type could be wrong, so it passes for any element
    // size.
    if (bytes != 0 && element_size(record.tip, variant_) != size) {
        throw unfit_record(record.name, values_name_, "тип значений не тот, что нужен программе");
    }
    if (bytes > room) throw unfit_record(record.name, values_name_, "значений больше, чем принимает программа");
    return bytes;
}

void Store::fail_torn() const {
    throw broken_configuration(key_.fileconf());
}

identificator Store::require_present(Identifier id) const {
    const auto record = find(id);
    if (!record) throw missing_identifier(id);
    return *record;
}

// An addition goes to the end of the directory, so the new record is the last one. Reading callers
// ask `unadded` first and so do not add to a read-only store.
identificator Store::find_or_add(Identifier id) {
    if (const auto record = find(id)) return *record;
    iden_plus({&id, 1});
    return directory_.record(directory_.size() - 1);
}

// Gives the templates' record when the store is read-only and lacks the identifier, and nothing
// otherwise. Callers take nothing as the sign to go on with the store's own record.
std::optional<identificator> Store::unadded(Identifier id) {
    if (mode_ != File::Mode::read || find(id)) return std::nullopt;
    return templates().record(id);
}

// Makes the same checks as `transfer_size`, but names the templates as the place of the misfit.
// Returns the bytes copied, by which the caller moves on.
std::size_t Store::copy_defaults(const identificator& pattern, std::span<char> room, std::size_t size) {
    const std::string_view defaults = templates().defaults(pattern, variant_);
    if (!defaults.empty() && element_size(pattern.tip, variant_) != size) {
        throw unfit_record(pattern.name, filestartconf, "тип значений не тот, что нужен программе");
    }
    if (defaults.size() > room.size()) {
        throw unfit_record(pattern.name, filestartconf, "значений больше, чем принимает программа");
    }
    return defaults.copy(room.data(), defaults.size());
}

void Store::iden_plus(std::span<const Identifier> absent) {
    // New values go to the end of the file, so leftovers of an interrupted addition must be cut
    // off first, or they would lie between owned values.
    reclaim_unowned();
    for (Identifier id : absent) {
        const identificator pattern = templates().record(id);
        const std::string_view values = templates().defaults(pattern, variant_);
        identificator added = pattern;
        // Type and count stay those of the template; the address becomes the present end. With the
        // file at 1000 and 12 bytes of defaults, the first identifier gets 1000 and the next 1012.
        added.adress0 = values_size_;
        std::string record;
        append_record(record, added, RecordLayout::project);

        // Values first, one identifier at a time: a program killed in between leaves the unused values of one
        // identifier, never a record without its values. The record goes behind the last whole one, over what an
        // earlier kill may have torn.
        if (!values_.write_at(values_size_, values)) fail_to_write(values_name_);
        values_size_ += values.size();
        const std::size_t records_end = directory_.bytes().size();
        if (!records_.write_at(records_end, record)) fail_to_write(key_.fileconf());
        directory_.add(added);
        // Moved last: if writing the record fails, the end of the file stays ahead of the owned
        // end, and the next addition cuts the surplus off.
        owned_end_ = values_size_;
    }
}

const Templates& Store::templates() {
    // Loaded at the first need, so a store that has its identifiers and no surplus values does
    // without them.
    if (!templates_) templates_.emplace();
    return *templates_;
}

void Store::check_unowned() {
    const std::uint64_t unowned = values_size_ - owned_end_;
    // Reads at most one byte more than the largest possible addition. If that is 800 bytes and
    // 5000 are unowned, 801 are prepared, fewer than 5000, and the file is refused without reading
    // the rest.
    std::string bytes(std::min<std::uint64_t>(unowned, largest_addition(templates()) + 1), '\0');
    // A surplus that passes stays in the file until the next addition, so that opening a store
    // changes nothing.
    if (bytes.size() < unowned || !values_.read_at(owned_end_, bytes) ||
        !is_interrupted_addition(bytes, directory_, templates())) {
        throw naming_other_projects(damaged_file(key_.fileconf(), "в файле значений больше данных, чем в нем записей"));
    }
}

void Store::reclaim_unowned() {
    if (values_size_ == owned_end_) return;
    // The size in memory follows once the file has really been cut; after a failure both still
    // agree.
    if (!values_.truncate(owned_end_)) fail_to_write(values_name_);
    values_size_ = owned_end_;
}

}  // namespace enginecalc
