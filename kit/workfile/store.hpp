#pragma once

#include <concepts>

#include "kit/workfile/data_key.hpp"
#include "kit/workfile/templates.hpp"
#include "kit/workfile/value_file.hpp"

namespace enginecalc {

template <class T>
concept Element = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::int16_t>;

/// One operation on a project: its work files stay open and locked while the object lives, so let it die before
/// waiting for a person or a child program, and never hold two.
///
///     const auto page = Store(StoreVariant::b).read<std::int16_t>("NPAGE ");
class Store {
public:
    /// `update` needs the right to write the project's files. A store that only reads (`read`) changes no byte of
    /// them: it delivers the defaults of an identifier that the project lacks without adding it.
    explicit Store(StoreVariant variant, const DataKey& key = DataKey::current(), File::Mode mode = File::Mode::update);

    const DataKey& key() const { return key_; }
    const Directory& directory() const { return directory_; }

    /// Reads the elements of the listed identifiers end to end, adding what the project lacks; returns their number.
    template <Element T>
    std::size_t read_work(std::span<const Identifier> list, std::span<T> values) {
        return read_elements(list, {reinterpret_cast<char*>(values.data()), values.size_bytes()}, sizeof(T));
    }

    /// The reverse. An identifier that the project lacks is a `Failure`, except in variant C.
    template <Element T>
    std::size_t write_work(std::span<const Identifier> list, std::span<const T> values) {
        return write_elements(list, {reinterpret_cast<const char*>(values.data()), values.size_bytes()}, sizeof(T));
    }

    /// Adds from the templates every listed identifier that the project lacks.
    void compare_iden(std::span<const Identifier> list);

    /// One identifier, which must have exactly this many elements.
    template <Element T>
    void read(Identifier id, std::span<T> values) {
        require_shape(id, values.size(), sizeof(T));
        read_work<T>({&id, 1}, values);
    }

    template <Element T>
    void write(Identifier id, std::span<const T> values) {
        if (variant_ != StoreVariant::c) require_present(id);
        require_shape(id, values.size(), sizeof(T));
        write_work<T>({&id, 1}, values);
    }

    template <Element T = float>
    T read(Identifier id) {
        T value{};
        read<T>(id, {&value, 1});
        return value;
    }

    template <Element T>
    void write(Identifier id, T value) {
        write<T>(id, std::span<const T>(&value, 1));
    }

    /// Writes each identifier from its own array, as `write` does, in as few system calls as their places in the value
    /// file allow.
    template <Element T>
    void write_each(std::span<const Identifier> list, std::span<const std::span<const T>> arrays) {
        std::vector<std::string_view> pieces;
        pieces.reserve(arrays.size());
        for (std::span<const T> array : arrays) {
            pieces.emplace_back(reinterpret_cast<const char*>(array.data()), array.size_bytes());
        }
        write_pieces(list, pieces, sizeof(T));
    }

    /// Adds the identifier if need be; a `Failure` unless it holds `count` elements of `size` bytes.
    void require_shape(Identifier id, std::size_t count, std::size_t size);

    /// Every element of an identifier of any type.
    std::vector<double> read_numbers(Identifier id);

private:
    std::size_t read_elements(std::span<const Identifier> list, std::span<char> array, std::size_t size);
    std::size_t write_elements(std::span<const Identifier> list, std::string_view array, std::size_t size);
    void write_pieces(std::span<const Identifier> list, std::span<const std::string_view> pieces, std::size_t size);

    /// The bytes that the record moves to or from an array with `room` bytes left for elements of `size` bytes.
    std::size_t transfer_size(const identificator& record, std::size_t size, std::size_t room) const;

    /// The directory's record, with a `Failure` where the directory file was cut short beneath it.
    std::optional<identificator> find(Identifier id) const {
        auto record = directory_.find(id);
        if (directory_.torn()) [[unlikely]] {
            fail_torn();
        }
        return record;
    }
    [[noreturn]] void fail_torn() const;
    identificator require_present(Identifier id) const;
    identificator find_or_add(Identifier id);
    /// The template's record of an identifier that the project lacks, where this store only reads; else nothing.
    std::optional<identificator> unadded(Identifier id);
    /// Its defaults into an array with room for elements of `size` bytes; returns their bytes.
    std::size_t copy_defaults(const identificator& pattern, std::span<char> room, std::size_t size);
    void iden_plus(std::span<const Identifier> absent);

    const Templates& templates();
    /// A `Failure` unless what lies behind the records' values is what one interrupted addition leaves.
    void check_unowned();
    /// Cuts that off, so that no more than one interrupted addition is ever pending.
    void reclaim_unowned();

    StoreVariant variant_;
    File::Mode mode_;
    DataKey key_;
    std::string values_name_;
    ValueFile values_;
    File records_;
    std::uint64_t values_size_;
    Directory directory_;
    std::uint64_t owned_end_;             ///< of the values that records own
    std::optional<Templates> templates_;  ///< read when first needed
};

}  // namespace enginecalc
