// Numbers in binary files, which are little-endian like the processor.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace enginecalc {

static_assert(std::endian::native == std::endian::little);

/// The value whose bytes begin at `bytes`, wherever it lies in a record.
template <class T>
T value_at(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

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
        return value_at<T>(take_bytes(sizeof(T)).data());
    }

    std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
};

/// `count` bytes from `from` at `out`, in one move of `most` bytes where they are no more: both have room for `most`
/// bytes after them. Most pieces of a printed line are that short, and a call to copy them would cost more than they
/// do. The end of what is copied.
template <std::size_t most>
char* copy_short(const char* from, std::size_t count, char* out) {
    if (count <= most) {
        std::memcpy(out, from, most);
    } else {
        std::memcpy(out, from, count);
    }
    return out + count;
}

template <class T>
void append_bytes(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace enginecalc
