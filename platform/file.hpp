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

    /// Never waits for the other end of a pipe; a pipe without a writer reads as empty.
    static std::optional<File> open(std::string_view name, Mode mode);

    /// For a file that is updated in place: a regular file only, never one reached through a link at its own name
    /// (links to the directories on its way are followed). Nothing otherwise; `irregular` tells whether that is
    /// because something else stands at the name, as `is_irregular_file` does.
    static std::optional<File> open_regular(std::string_view name, Mode mode, bool* irregular = nullptr);

    File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    File& operator=(File&& other) noexcept;
    ~File();

    std::uint64_t size() const;
    [[nodiscard]] bool read_at(std::uint64_t offset, std::span<char> bytes) const;
    [[nodiscard]] bool write_at(std::uint64_t offset, std::string_view bytes);

    /// Reads until `bytes` is full or the file ends; the number read, nothing on failure.
    std::optional<std::size_t> read_at_most(std::uint64_t offset, std::span<char> bytes) const;
    /// Writes the pieces end to end from `offset`, in as few system calls as the system allows.
    [[nodiscard]] bool write_at(std::uint64_t offset, std::span<const std::string_view> pieces);

    /// From the current position, which only these two move, so that they serve pipes and devices too. Reads at most
    /// `most` + 1 bytes, so that the caller can tell a longer file, and nothing more from a device without end.
    std::optional<std::string> read_rest(std::uint64_t most);
    /// The same for a file of about the `expected` size, which the caller has measured.
    std::optional<std::string> read_rest(std::uint64_t most, std::uint64_t expected);
    [[nodiscard]] bool write(std::string_view bytes);

    /// Cuts the file off at `size` bytes.
    [[nodiscard]] bool truncate(std::uint64_t size);

    /// Waits until no other open file holds the lock, and holds it until this one is closed.
    [[nodiscard]] bool lock();

    int descriptor() const { return descriptor_; }

private:
    explicit File(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

bool file_exists(std::string_view name);

/// Of what a name leads to; nothing if there is nothing.
std::optional<std::uint64_t> file_size(std::string_view name);

/// Whether a link, a pipe, a device or a directory stands at the name itself.
bool is_irregular_file(std::string_view name);

/// The most that a file read whole may hold unless its kind bounds it closer: more than any table, page, menu, help
/// text or template of the suite, and little enough to hold in memory.
inline constexpr std::uint64_t largest_file = 16 << 20;

/// Nothing if the file cannot be opened or read; a `Failure` that names it if it holds more than `most` bytes. A
/// regular file is refused by its size before it is read; a pipe or a device is read no further than one byte past the
/// bound.
std::optional<std::string> read_file(std::string_view name, std::uint64_t most = largest_file);

/// The same, with a `Failure` that names the file where there is nothing.
std::string read_required_file(std::string_view name, std::uint64_t most = largest_file);

/// `read_file` for a file that the suite replaces and no user links (the key file, a save buffer): opened as
/// `File::open_regular` opens it, with a `Failure` that names it if something else stands there.
std::optional<std::string> read_regular_file(std::string_view name, std::uint64_t most = largest_file);

/// The `Failure` for a file that `open_regular` does not open.
[[noreturn]] void fail_irregular(std::string_view name);

/// Creates a file that must not exist yet; leaves none behind on failure.
[[nodiscard]] bool create_file(std::string_view name, std::string_view bytes);

/// A new content for a file, written beside it under a name that nothing else holds, and put in its place whole.
/// Removed again unless it has been put in place.
///
///     auto table = PendingFile::write(name, text);
///     ... what must not happen unless the table could be written ...
///     if (!table || !table->put_in_place()) fail_to_write(name);
/// How a new file takes the place of the old one.
enum class Replacing {
    kept_across_power_loss,  ///< by a rename, which the file system holds to the new file's contents
    recomputable,            ///< faster, for a file that is made again from what is kept (a result table)
};

/// How many programs may write a file at the same time.
enum class Writers {
    several,  ///< each writes beside it under a name of its own, and the directory is looked through for ended ones'
    one,      ///< one at a time, which a lock that the caller holds ensures (a result table under its project's lock):
              ///< the file beside has one name, and a file found there is a killed writer's
};

class PendingFile {
public:
    /// Removes what killed writers left beside the target first. Nothing if the bytes cannot be written. Whatever
    /// stands at the target, a link, a pipe or a device included, is never opened: it is renamed over.
    static std::optional<PendingFile> write(std::string_view target, std::string_view bytes,
                                            Writers writers = Writers::several);

    PendingFile(PendingFile&& other) noexcept
        : target_(std::move(other.target_)), beside_(std::exchange(other.beside_, {})) {}
    PendingFile& operator=(PendingFile&&) = delete;
    ~PendingFile();

    [[nodiscard]] bool put_in_place(Replacing replacing = Replacing::kept_across_power_loss);

private:
    PendingFile(std::string target, std::string beside) : target_(std::move(target)), beside_(std::move(beside)) {}

    std::string target_;  ///< real paths
    std::string beside_;  ///< empty once put in place
};

/// Whether a directory entry is a file written beside another one, rather than a file of its own.
bool is_pending_file(std::string_view entry);

/// Writes beside the old file and renames, so that a failure leaves the old one as it was (`PendingFile`).
[[nodiscard]] bool try_replace_file(std::string_view name, std::string_view bytes);

/// The same, with a `Failure` that names the file.
void replace_file(std::string_view name, std::string_view bytes);

/// Does nothing if there is no such file.
void remove_file(std::string_view name);

/// Throws the `Failure` for a file that cannot be written.
[[noreturn]] void fail_to_write(std::string_view name);

}  // namespace enginecalc
