#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enginecalc {

/// The names of a directory's entries, sorted; none if it cannot be read.
std::vector<std::string> list_directory(std::string_view name);

/// The same for a path that needs no `real_path`.
std::vector<std::string> list_real_directory(const std::string& path);

bool is_directory(std::string_view name);

/// Makes the directory and those above it; true if it exists afterwards.
[[nodiscard]] bool make_directory(std::string_view name);

/// An advisory lock on a directory, held until the object dies; no child program inherits it. Shared locks go
/// together, an exclusive one goes alone.
class DirectoryLock {
public:
    enum class Kind { shared, exclusive };

    /// Waits until the lock can be had; nothing if the directory cannot be opened.
    static std::optional<DirectoryLock> take(std::string_view name, Kind kind);
    /// Nothing if another holds a lock that excludes this one.
    static std::optional<DirectoryLock> try_take(std::string_view name, Kind kind);

    DirectoryLock(DirectoryLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    ~DirectoryLock();

private:
    explicit DirectoryLock(int descriptor) : descriptor_(descriptor) {}

    static std::optional<DirectoryLock> lock(std::string_view name, int operation);

    int descriptor_;
};

}  // namespace enginecalc
