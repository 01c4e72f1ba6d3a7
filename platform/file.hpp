// Files by name; every name goes through `real_path`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace enginecalc {

/// An open file, read and written at explicit offsets. A transfer succeeds whole or reports failure.
class File {
public:
    enum class Mode {
        read,
        update,      ///< read and write an existing file
        create_new,  ///< fails if the file exists
        overwrite,   ///< creates or empties the file
    };

    static std::optional<File> open(std::string_view name, Mode mode);

    File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    File& operator=(File&& other) noexcept;
    ~File();

    std::uint64_t size() const;
    [[nodiscard]] bool read_at(std::uint64_t offset, std::span<char> bytes) const;
    [[nodiscard]] bool write_at(std::uint64_t offset, std::string_view bytes);

    /// From the current position, which only these two move, so that they serve pipes and devices too.
    std::optional<std::string> read_rest();
    [[nodiscard]] bool write(std::string_view bytes);

    /// Waits until no other open file holds the lock, and holds it until this one is closed.
    [[nodiscard]] bool lock();

    int descriptor() const { return descriptor_; }

private:
    explicit File(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

bool file_exists(std::string_view name);

/// Nothing if the file cannot be opened or read.
std::optional<std::string> read_file(std::string_view name);

/// The same, with a `Failure` that names the file.
std::string read_required_file(std::string_view name);

/// Creates a file that must not exist yet; leaves none behind on failure.
[[nodiscard]] bool create_file(std::string_view name, std::string_view bytes);

/// Writes beside the old file and renames, so that a failure leaves the old one as it was.
[[nodiscard]] bool try_replace_file(std::string_view name, std::string_view bytes);

/// The same, with a `Failure` that names the file.
void replace_file(std::string_view name, std::string_view bytes);

/// Does nothing if there is no such file.
void remove_file(std::string_view name);

/// Throws the `Failure` for a file that cannot be written.
[[noreturn]] void fail_to_write(std::string_view name);

}  // namespace enginecalc
