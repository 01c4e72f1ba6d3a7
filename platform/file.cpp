#include "platform/file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/failure.hpp"
#include "platform/paths.hpp"

namespace enginecalc {
namespace {

int open_flags(File::Mode mode) {
    switch (mode) {
        case File::Mode::read: return O_RDONLY;
        case File::Mode::update: return O_RDWR;
        case File::Mode::create_new: return O_RDWR | O_CREAT | O_EXCL;
        case File::Mode::overwrite: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

/// Repeats `step(bytes done)` until `total` bytes have moved.
template <class Step>
bool transfer_all(std::size_t total, Step step) {
    for (std::size_t done = 0; done < total;) {
        const ssize_t moved = step(done);
        if (moved > 0) {
            done += moved;
        } else if (moved == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool write_all(int descriptor, std::string_view bytes) {
    return transfer_all(
        bytes.size(), [&](std::size_t done) { return ::write(descriptor, bytes.data() + done, bytes.size() - done); });
}

std::optional<unsigned long> whole_number(std::string_view digits) {
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// A file beside `target` is named "TARGET.PID~", or "TARGET.PID-N~" where that was taken.
std::string beside_name(const std::string& target, int attempt) {
    return target + '.' + std::to_string(getpid()) + (attempt > 0 ? '-' + std::to_string(attempt) : "") + '~';
}

/// The one writer's file beside `path`, the real path of `target`: "TARGET.0~". No process has the number 0, so readers
/// pass it by as they pass by every file beside another, and writers of the other kind take it for an ended one's. It
/// bears the target's name as the caller spells it: two keys that differ only in letter case hold two locks, even where
/// their tables are one file.
std::string sole_writer_name(const std::string& path, std::string_view target) {
    const std::size_t slash = path.rfind('/');
    const std::size_t spelled_slash = target.find_last_of("/\\");
    return (slash == path.npos ? "" : path.substr(0, slash + 1)) +
           std::string(spelled_slash == target.npos ? target : target.substr(spelled_slash + 1)) + ".0~";
}

/// An exclusive creation follows no link and opens nothing that exists: what others placed stays untouched. -1 on
/// failure.
int create_beside(const std::string& beside) {
    return ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

/// The process that wrote the entry beside the file `target_name`; nothing if the entry is no such file.
std::optional<unsigned long> writer_of(std::string_view entry, std::string_view target_name) {
    if (!entry.starts_with(target_name) || !is_pending_file(entry)) return std::nullopt;
    entry.remove_prefix(target_name.size());
    if (!entry.starts_with('.')) return std::nullopt;
    entry = entry.substr(1, entry.size() - 2);
    return whole_number(entry.substr(0, entry.find('-')));
}

bool is_running(unsigned long process) {
    if (process == 0 || process > INT_MAX) return false;
    if (kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH) return false;
    // A program that has ended, and waits only for its parent to ask after it, writes nothing more.
    const std::string status = read_file("/proc/" + std::to_string(process) + "/stat").value_or("");
    const std::size_t name_end = status.rfind(')');
    return name_end == status.npos || status.substr(name_end + 1, 2) != " Z";
}

/// What this process, or one that has ended, left beside the file: no other can still be writing it. Killed writers
/// leave no other trace than these files, so the directory is looked through at each write; its entries are looked
/// at where they lie, since every calculation writes a table.
void remove_stale_neighbours(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == target.npos ? "" : target.substr(0, slash + 1);
    const std::string_view name = std::string_view(target).substr(directory.size());
    DIR* entries = opendir(directory.empty() ? "." : directory.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = readdir(entries)) {
        const auto writer = writer_of(entry->d_name, name);
        if (writer && (*writer == static_cast<unsigned long>(getpid()) || !is_running(*writer))) {
            unlinkat(dirfd(entries), entry->d_name, 0);
        }
    }
    closedir(entries);
}

bool is_regular(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

/// Opens without waiting for the other end of a pipe. -1 on failure.
int open_descriptor(const std::string& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

/// Lets transfers wait as usual. A regular file's transfers never wait on the flag, so it is left there.
void let_transfers_wait(int descriptor) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
}

/// Where `look` (a stat of some kind) found the name, or would have: the name as spelled, with either slash, where
/// something stands there, else its real path. Looking with the call that is wanted anyway spares `real_path` a look
/// of its own at every file that is where it is named.
struct Looked {
    std::string path;
    bool found;
};

template <class Look>
Looked look_up(std::string_view name, Look look) {
    std::string path = native_name(name);
    if (look(path)) return {std::move(path), true};
    if (errno != ENOENT) return {std::move(path), false};
    std::string real = real_path(name);
    const bool found = real != path && look(real);
    return {std::move(real), found};
}

[[noreturn]] void fail_too_large(std::string_view name, std::uint64_t most) {
    throw Failure("Файл " + native_name(name) + " слишком велик: больше " + std::to_string(most) +
                  " байт, таких система не создает и не читает");
}

/// A regular file is measured before it is read; anything else is read no further than one byte beyond `most`.
std::optional<std::string> read_whole(std::optional<File> file, std::string_view name, std::uint64_t most) {
    if (!file) return std::nullopt;
    const std::uint64_t size = file->size();
    if (size > most) fail_too_large(name, most);
    auto bytes = file->read_rest(most, size);
    if (bytes && bytes->size() > most) fail_too_large(name, most);
    return bytes;
}

/// Puts `beside` in the place of `target` whole. A rename over an existing file makes ext4 write the new one out at
/// once, which takes longer than a calculation does; an exchange of the two names, after which the old file is
/// removed, does not, so the new file may be empty after a power loss. Readers see the old file or the new, whole.
bool move_into_place(const std::string& beside, const std::string& target, Replacing replacing) {
    if (replacing == Replacing::recomputable &&
        renameat2(AT_FDCWD, beside.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        // What stood at the target stands beside it now, a link or a pipe too, and is removed as a rename over it
        // would remove it. A directory is put back, as a rename over it fails.
        if (unlink(beside.c_str()) == 0) return true;
        renameat2(AT_FDCWD, beside.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
        return false;
    }
    return std::rename(beside.c_str(), target.c_str()) == 0;
}

}  // namespace

std::optional<File> File::open(std::string_view name, Mode mode) {
    const int descriptor = open_descriptor(real_path(name), open_flags(mode));
    if (descriptor < 0) return std::nullopt;
    let_transfers_wait(descriptor);
    return File(descriptor);
}

std::optional<File> File::open_regular(std::string_view name, Mode mode, bool* irregular) {
    const auto refuse = [&](bool is_irregular) -> std::optional<File> {
        if (irregular != nullptr) *irregular = is_irregular;
        return std::nullopt;
    };
    // Looked at before opening, since opening a device can act on it; and again after, in case it was swapped.
    struct stat status {};
    const auto [path, found] = look_up(name, [&](const std::string& at) { return lstat(at.c_str(), &status) == 0; });
    if (found && !is_regular(status)) return refuse(true);
    const int descriptor = open_descriptor(path, open_flags(mode) | O_NOFOLLOW);
    if (descriptor < 0) return refuse(false);
    File file(descriptor);
    if (fstat(descriptor, &status) != 0) return refuse(false);
    if (!is_regular(status)) return refuse(true);
    if (irregular != nullptr) *irregular = false;
    return file;
}

File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::uint64_t File::size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool File::read_at(std::uint64_t offset, std::span<char> bytes) const {
    return transfer_all(bytes.size(), [&](std::size_t done) {
        return pread(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
    });
}

bool File::write_at(std::uint64_t offset, std::string_view bytes) {
    return transfer_all(bytes.size(), [&](std::size_t done) {
        return pwrite(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
    });
}

std::optional<std::size_t> File::read_at_most(std::uint64_t offset, std::span<char> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t moved = pread(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
        if (moved == 0) break;
        if (moved > 0) {
            done += moved;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return done;
}

bool File::write_at(std::uint64_t offset, std::span<const std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view piece : pieces) total += piece.size();
    std::vector<iovec> vectors;
    return transfer_all(total, [&](std::size_t done) {
        // The pieces from the first one not yet written whole, as many as one call takes.
        vectors.clear();
        for (std::size_t skipped = 0; std::string_view piece : pieces) {
            const std::size_t start = std::min(piece.size(), done - std::min(done, skipped));
            skipped += piece.size();
            if (start == piece.size() || vectors.size() == IOV_MAX) continue;
            vectors.push_back({const_cast<char*>(piece.data() + start), piece.size() - start});
        }
        return pwritev(descriptor_, vectors.data(), static_cast<int>(vectors.size()), offset + done);
    });
}

std::optional<std::string> File::read_rest(std::uint64_t most) {
    return read_rest(most, size());
}

std::optional<std::string> File::read_rest(std::uint64_t most, std::uint64_t expected) {
    const std::uint64_t limit = most + 1;
    std::string bytes(std::min(expected, most) + 1, '\0');
    for (std::size_t done = 0;;) {
        if (done == bytes.size()) {
            if (done >= limit) return bytes;
            bytes.resize(std::min<std::uint64_t>(2 * done, limit));
        }
        const ssize_t moved = ::read(descriptor_, bytes.data() + done, bytes.size() - done);
        if (moved > 0) {
            done += moved;
        } else if (moved == 0) {
            bytes.resize(done);
            return bytes;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool File::write(std::string_view bytes) {
    return write_all(descriptor_, bytes);
}

bool File::truncate(std::uint64_t size) {
    while (ftruncate(descriptor_, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool File::lock() {
    while (flock(descriptor_, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool file_exists(std::string_view name) {
    return access(real_path(name).c_str(), F_OK) == 0;
}

bool is_irregular_file(std::string_view name) {
    struct stat status {};
    return lstat(real_path(name).c_str(), &status) == 0 && !is_regular(status);
}

std::optional<std::string> read_file(std::string_view name, std::uint64_t most) {
    return read_whole(File::open(name, File::Mode::read), name, most);
}

std::string read_required_file(std::string_view name, std::uint64_t most) {
    auto bytes = read_file(name, most);
    if (!bytes) throw Failure("Не удалось прочитать файл " + native_name(name));
    return std::move(*bytes);
}

std::optional<std::string> read_regular_file(std::string_view name, std::uint64_t most) {
    bool irregular = false;
    auto file = File::open_regular(name, File::Mode::read, &irregular);
    if (irregular) fail_irregular(name);
    return read_whole(std::move(file), name, most);
}

std::optional<std::uint64_t> file_size(std::string_view name) {
    struct stat status {};
    if (!look_up(name, [&](const std::string& at) { return stat(at.c_str(), &status) == 0; }).found) {
        return std::nullopt;
    }
    return status.st_size;
}

void fail_irregular(std::string_view name) {
    throw Failure("На месте файла " + native_name(name) +
                  " стоит не обычный файл,\nа ссылка, канал, устройство или каталог: система его не открывает");
}

bool create_file(std::string_view name, std::string_view bytes) {
    auto file = File::open(name, File::Mode::create_new);
    if (!file) return false;
    if (file->write(bytes)) return true;
    remove_file(name);
    return false;
}

std::optional<PendingFile> PendingFile::write(std::string_view target, std::string_view bytes, Writers writers) {
    constexpr int attempts = 100;
    std::string path = real_path(target);
    const auto fill = [&](int descriptor, std::string beside) -> std::optional<PendingFile> {
        const bool written = write_all(descriptor, bytes);
        close(descriptor);
        PendingFile pending(std::move(path), std::move(beside));
        if (!written) return std::nullopt;
        return pending;
    };
    if (writers == Writers::one) {
        std::string beside = sole_writer_name(path, target);
        int descriptor = create_beside(beside);
        // Only a killed writer leaves a file there. A link or a pipe there is removed itself, never what it leads to.
        if (descriptor < 0 && errno == EEXIST && unlink(beside.c_str()) == 0) descriptor = create_beside(beside);
        if (descriptor >= 0) return fill(descriptor, std::move(beside));
        // What cannot be removed so, a directory, is passed by as several writers pass by each other's files.
    }
    remove_stale_neighbours(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string beside = beside_name(path, attempt);
        const int descriptor = create_beside(beside);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return std::nullopt;
        return fill(descriptor, std::move(beside));
    }
    return std::nullopt;
}

PendingFile::~PendingFile() {
    if (!beside_.empty()) unlink(beside_.c_str());
}

bool PendingFile::put_in_place(Replacing replacing) {
    if (!move_into_place(beside_, target_, replacing)) return false;
    beside_.clear();
    return true;
}

bool is_pending_file(std::string_view entry) {
    if (!entry.ends_with('~')) return false;
    entry.remove_suffix(1);
    const std::size_t point = entry.rfind('.');
    if (point == entry.npos) return false;
    const std::string_view writer = entry.substr(point + 1);
    const std::size_t dash = writer.find('-');
    return whole_number(writer.substr(0, dash)) && (dash == writer.npos || whole_number(writer.substr(dash + 1)));
}

bool try_replace_file(std::string_view name, std::string_view bytes) {
    auto pending = PendingFile::write(name, bytes);
    return pending && pending->put_in_place();
}

void replace_file(std::string_view name, std::string_view bytes) {
    if (!try_replace_file(name, bytes)) fail_to_write(name);
}

void remove_file(std::string_view name) {
    unlink(real_path(name).c_str());
}

void fail_to_write(std::string_view name) {
    throw Failure("Не удалось записать файл " + native_name(name));
}

}  // namespace enginecalc
