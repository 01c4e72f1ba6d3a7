#include "kit/workfile/templates.hpp"

#include "kit/workfile/failures.hpp"
#include "platform/file.hpp"

namespace enginecalc {
namespace {

std::string read_template(std::string_view name) {
    auto bytes = read_file(name);
    if (!bytes) throw broken_configuration(name);
    return std::move(*bytes);
}

}  // namespace

std::size_t checked_extent(const identificator& record, StoreVariant variant, std::string_view file,
                           std::uint64_t file_size) {
    const std::size_t size = element_size(record.tip, variant);
    if (size == 0) return 0;
    if (record.quantity < 0 || record.adress0 + size * record.quantity > file_size) {
        throw unfit_record(record.name, file, "значения выходят за пределы файла");
    }
    return size * record.quantity;
}

std::uint64_t largest_project_directory() {
    // Without templates a project can still be read, as long as no identifier has to be added to it.
    const auto size = file_size(filestartconf);
    if (!size) return largest_file;
    const std::uint64_t records = std::min(*size, largest_file) / static_cast<std::uint64_t>(RecordLayout::templates);
    return (records + 1) * static_cast<std::uint64_t>(RecordLayout::project);
}

Templates::Templates()
    : directory_(read_template(filestartconf), RecordLayout::templates), values_(read_template(filestartwork)) {}

const identificator& Templates::record(Identifier id) const {
    const identificator* found = find(id);
    if (found == nullptr) throw missing_identifier(id);
    return *found;
}

std::string_view Templates::defaults(const identificator& record, StoreVariant variant) const {
    const std::size_t extent = checked_extent(record, variant, filestartwork, values_.size());
    return extent == 0 ? std::string_view() : std::string_view(values_).substr(record.adress0, extent);
}

}  // namespace enginecalc
