/*
 * Maps the screen block into a process and lets the display and the programs wake one another
 * through two counters in it. The display stores input and then advances `deliveries`, on which
 * programs sleep; a program with nothing left to do stores the count it saw in `idle_at`, on which
 * `wait_until_idle` sleeps. Child programs find the block by a descriptor number in the
 * environment. Only the object from `create` withdraws that number and closes the descriptor when
 * it is destroyed.
 */
#include "platform/shared_screen.hpp"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// Holds the number of the block's file descriptor.
constexpr const char* environment_name = "ENGINECALC_SCREEN";

void* map_block(int descriptor) {
    // Both kinds of pages start as zeros, which the block's large arrays rely on.
    const int flags = descriptor < 0 ? MAP_PRIVATE | MAP_ANONYMOUS : MAP_SHARED;
    void* pages = mmap(nullptr, sizeof(ScreenBlock), PROT_READ | PROT_WRITE, flags, descriptor, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return pages;
}

/// The display holds this lock on the block; the system releases it however the display ends.
struct flock display_lock() {
    return {.l_type = F_WRLCK, .l_whence = SEEK_SET};
}

void sleep_while_equal(const std::atomic<std::uint32_t>& word, std::uint32_t value, std::chrono::milliseconds time) {
    // 1500 ms becomes 1 s and 500,000,000 ns.
    const timespec timeout{time.count() / 1000, time.count() % 1000 * 1'000'000};
    // The kernel compares the word again before sleeping, so a change since the caller's read
    // returns at once and no wake-up is lost. The private futex flag must stay off, as the
    // sleepers are in other processes.
    syscall(SYS_futex, &word, FUTEX_WAIT, value, &timeout);
}

void wake_sleepers(const std::atomic<std::uint32_t>& word) {
    syscall(SYS_futex, &word, FUTEX_WAKE, INT_MAX);
}

}  // namespace

SharedScreen SharedScreen::create() {
    // Without `MFD_CLOEXEC` the descriptor stays open in the programs that are started.
    const int descriptor = memfd_create("enginecalc-screen", 0);
    if (descriptor < 0 || ftruncate(descriptor, sizeof(ScreenBlock)) != 0) throw std::bad_alloc();
    setenv(environment_name, std::to_string(descriptor).c_str(), 1);
    // No parentheses after the type: they would zero the whole block first and so touch every page
    // of `pixels` and `memory`.
    return {new (map_block(descriptor)) ScreenBlock, descriptor, true};
}

SharedScreen SharedScreen::create_private() {
    return {new (map_block(-1)) ScreenBlock, -1, false};
}

std::optional<SharedScreen> SharedScreen::inherit() {
    const char* value = std::getenv(environment_name);
    const auto descriptor = parse_integer(value != nullptr ? value : "");
    struct stat status {};
    // The size check turns away a number that now belongs to some other file.
    if (!descriptor || fstat(*descriptor, &status) != 0 || status.st_size != sizeof(ScreenBlock)) return std::nullopt;
    // Nothing is constructed here, since that would reset a screen already in use.
    return SharedScreen(static_cast<ScreenBlock*>(map_block(*descriptor)), *descriptor, false);
}

// A null block and a cleared `published_` leave the source's destructor nothing to release.
SharedScreen::SharedScreen(SharedScreen&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      descriptor_(other.descriptor_),
      published_(std::exchange(other.published_, false)),
      shown_here_(other.shown_here_) {}

SharedScreen::~SharedScreen() {
    if (block_ != nullptr) munmap(block_, sizeof(ScreenBlock));
    if (published_) {
        unsetenv(environment_name);
        ::close(descriptor_);
    }
}

void SharedScreen::show_to(Audience audience) {
    struct flock lock = display_lock();
    // Locked before the audience is set; a program that saw the audience first would find no lock
    // and take the window for closed.
    fcntl(descriptor_, F_SETLK, &lock);
    shown_here_ = true;
    block_->audience = audience;
    wake_programs();
}

void SharedScreen::deliver(Key key) {
    block_->keys.push(key);
    wake_programs();
}

void SharedScreen::deliver(MouseState mouse) {
    // Compared before the state below is overwritten. Movement alone is not queued.
    if (mouse.buttons != block_->mouse_buttons) block_->button_changes.push(mouse);
    block_->mouse_position = mouse.position;
    block_->mouse_buttons = mouse.buttons;
    wake_programs();
}

void SharedScreen::close() {
    block_->audience = Audience::gone;
    wake_programs();
}

bool SharedScreen::wait_until_idle(std::chrono::milliseconds patience) const {
    const std::uint32_t idle_at = block_->idle_at;
    // Sleeps at most once, on the value read above, so a signal or a report of an older count can
    // end the wait early with false.
    if (idle_at != block_->deliveries) sleep_while_equal(block_->idle_at, idle_at, patience);
    return block_->idle_at == block_->deliveries;
}

bool SharedScreen::is_shown() const {
    const Audience audience = block_->audience;
    if (audience == Audience::nobody || audience == Audience::gone) return false;
    struct flock lock = display_lock();
    // `F_GETLK` does not report a process's own locks, so the display itself has to go by
    // `shown_here_`.
    return shown_here_ || (fcntl(descriptor_, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK);
}

void SharedScreen::sleep_after(std::uint32_t deliveries, std::chrono::milliseconds time) const {
    sleep_while_equal(block_->deliveries, deliveries, time);
}

void SharedScreen::report_idle(std::uint32_t deliveries) {
    // Repeated reports of the same count cost no system call.
    if (block_->idle_at.exchange(deliveries) != deliveries) wake_sleepers(block_->idle_at);
}

void SharedScreen::wake_programs() {
    // The count changes after the event is stored and before the wake: a program just about to
    // sleep then finds a new count and polls again.
    ++block_->deliveries;
    wake_sleepers(block_->deliveries);
}

}  // namespace enginecalc
