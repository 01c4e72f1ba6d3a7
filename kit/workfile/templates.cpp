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

/// Read as a project's is, into the room that the records take, where the templates are a regular file of a size
/// that may be read whole; anything else is read as any file is, with what that tells.
Directory read_template_directory() {
    if (const auto file = File::open_regular(filestartconf, File::Mode::read)) {
        const std::uint64_t size = file->size();
        if (size <= largest_file) {
            auto directory = Directory::read(*file, size, RecordLayout::templates);
            // Held apart from the file: the templates' records become the project's when an identifier is added.
            if (directory) directory->own_records();
            if (!directory || directory->torn()) throw broken_configuration(filestartconf);
            return std::move(*directory);
        }
    }
    return Directory(read_template(filestartconf), RecordLayout::templates);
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

Templates::Templates() : directory_(read_template_directory()), values_(read_template(filestartwork)) {}

identificator Templates::record(Identifier id) const {
    const auto found = find(id);
    if (!found) throw missing_identifier(id);
    return *found;
}

std::string_view Templates::defaults(const identificator& record, StoreVariant variant) const {
    const std::size_t extent = checked_extent(record, variant, filestartwork, values_.size());
    return extent == 0 ? std::string_view() : std::string_view(values_).substr(record.adress0, extent);
}

}  // namespace enginecalc
