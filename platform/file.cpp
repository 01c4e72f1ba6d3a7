#include "platform/file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

bool write_file(std::string_view name, std::string_view bytes) {
    auto file = File::open(name, File::Mode::overwrite);
    return file && file->write(bytes);
}

}  // namespace

std::optional<File> File::open(std::string_view name, Mode mode) {
    const int descriptor = ::open(real_path(name).c_str(), open_flags(mode) | O_CLOEXEC, 0666);
    if (descriptor < 0) return std::nullopt;
    return File(descriptor);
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

std::optional<std::string> File::read_rest() {
    std::string bytes(size() + 1, '\0');
    for (std::size_t done = 0;;) {
        if (done == bytes.size()) bytes.resize(2 * done);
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
    return transfer_all(
        bytes.size(), [&](std::size_t done) { return ::write(descriptor_, bytes.data() + done, bytes.size() - done); });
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

std::optional<std::string> read_file(std::string_view name) {
    auto file = File::open(name, File::Mode::read);
    return file ? file->read_rest() : std::nullopt;
}

std::string read_required_file(std::string_view name) {
    auto bytes = read_file(name);
    if (!bytes) throw Failure("Не удалось прочитать файл " + std::string(name));
    return std::move(*bytes);
}

bool create_file(std::string_view name, std::string_view bytes) {
    auto file = File::open(name, File::Mode::create_new);
    if (!file) return false;
    if (file->write(bytes)) return true;
    remove_file(name);
    return false;
}

bool try_replace_file(std::string_view name, std::string_view bytes) {
    const std::string path = real_path(name);
    struct stat status {};
    // Renaming would put a plain file in the place of a device, a pipe or a link.
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return write_file(path, bytes);

    const std::string beside = path + '.' + std::to_string(getpid()) + '~';
    if (write_file(beside, bytes) && std::rename(beside.c_str(), path.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

void replace_file(std::string_view name, std::string_view bytes) {
    if (!try_replace_file(name, bytes)) fail_to_write(name);
}

void remove_file(std::string_view name) {
    unlink(real_path(name).c_str());
}

void fail_to_write(std::string_view name) {
    throw Failure("Не удалось записать файл " + std::string(name));
}

}  // namespace enginecalc
