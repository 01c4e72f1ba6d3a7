// Numbers in binary files, which are little-endian like the processor.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace enginecalc {

static_assert(std::endian::native == std::endian::little);

/// Reads the fields of a record in order. The caller has checked its length; reading past it throws.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view take_bytes(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_ = rest_.substr(count);
        return taken;
    }

    template <class T>
    T take() {
        T value;
        std::memcpy(&value, take_bytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
};

template <class T>
void append_bytes(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace enginecalc
