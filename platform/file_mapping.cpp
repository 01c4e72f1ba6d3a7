#include "platform/file_mapping.hpp"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace enginecalc {
namespace {

/// The mappings that the bus error handler knows, at most this many at once. A program holds one project's directory
/// at a time; where all are taken, the caller reads the file instead.
constexpr std::size_t most_mappings = 8;

struct Mapped {
    std::atomic<bool> taken{false};
    std::atomic<char*> begin{nullptr};  ///< set last, once the rest is
    std::atomic<std::size_t> length{0};
    std::atomic<bool> torn{false};
};
std::array<Mapped, most_mappings> mapped;

struct sigaction earlier_handler {};

/// A bus error in a mapping is the file cut short beneath it: the whole mapping is replaced by zeros, and the access
/// is made again. Any other is the earlier handler's, or ends the program as it would have.
void on_bus_error(int signal, siginfo_t* info, void* context) {
    const int saved_errno = errno;
    const char* address = static_cast<const char*>(info->si_addr);
    for (Mapped& slot : mapped) {
        char* const begin = slot.begin.load(std::memory_order_relaxed);
        const std::size_t length = slot.length.load(std::memory_order_relaxed);
        if (begin == nullptr || address < begin || address >= begin + length) continue;
        if (mmap(begin, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) break;
        slot.torn.store(true, std::memory_order_relaxed);
        errno = saved_errno;
        return;
    }
    if ((earlier_handler.sa_flags & SA_SIGINFO) != 0 && earlier_handler.sa_sigaction != nullptr) {
        earlier_handler.sa_sigaction(signal, info, context);
    } else if (earlier_handler.sa_handler != SIG_DFL && earlier_handler.sa_handler != SIG_IGN &&
               earlier_handler.sa_handler != nullptr) {
        earlier_handler.sa_handler(signal);
    } else {
        // The access is made again, and the error ends the program.
        sigaction(SIGBUS, &earlier_handler, nullptr);
    }
    errno = saved_errno;
}

bool handle_bus_errors() {
    static const bool handled = [] {
        struct sigaction action {};
        action.sa_sigaction = on_bus_error;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &earlier_handler) == 0;
    }();
    return handled;
}

}  // namespace

std::optional<FileMapping> FileMapping::map(const File& file, std::size_t size) {
    if (size == 0 || !handle_bus_errors()) return std::nullopt;
    int slot = 0;
    while (slot < static_cast<int>(mapped.size()) && mapped[slot].taken.exchange(true)) ++slot;
    if (slot == static_cast<int>(mapped.size())) return std::nullopt;
    void* const begin = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (begin == MAP_FAILED) {
        mapped[slot].taken.store(false);
        return std::nullopt;
    }
    mapped[slot].torn.store(false);
    mapped[slot].length.store(size);
    mapped[slot].begin.store(static_cast<char*>(begin));
    return FileMapping(slot, &mapped[slot].torn, {static_cast<const char*>(begin), size});
}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
    std::swap(slot_, other.slot_);
    std::swap(torn_, other.torn_);
    std::swap(bytes_, other.bytes_);
    return *this;
}

FileMapping::~FileMapping() {
    if (slot_ < 0) return;
    mapped[slot_].begin.store(nullptr);
    munmap(const_cast<char*>(bytes_.data()), bytes_.size());
    mapped[slot_].taken.store(false);
}

}  // namespace enginecalc
