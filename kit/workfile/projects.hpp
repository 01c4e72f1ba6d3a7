// Finding, choosing and creating projects.
#pragma once

#include <array>
#include <vector>

#include "kit/workfile/data_key.hpp"
#include "kit/workfile/identifier.hpp"
#include "platform/directories.hpp"

namespace enginecalc {

/// The setting that says whether the interactive programs use the mouse.
inline constexpr Identifier mouse_setting = "MOUSE ";
inline constexpr short mouse_in_use = -1;

/// The four lines, in the code page, that describe a project.
using ServiceInfo = std::array<std::string, 4>;
inline constexpr std::size_t longest_service_line = 59;

/// The keys of the workspace's projects, their Latin letters in lower case, sorted.
std::vector<DataKey> list_keys();

enum class ProjectState {
    absent,
    half_made,  ///< by a creation that was cut short: a value file without records
    present,    ///< whole, or damaged in a way that its user will find
};

ProjectState project_state(const DataKey& key);

/// Present or half made.
bool project_exists(const DataKey& key);

/// A `Failure` that names `enginecalc init` unless the current directory is a workspace: one with a key file.
void require_workspace();

/// The key in the key file, or "vemo" if there is no valid one.
DataKey read_current_key();

/// Waits until no calculations run in a row (`ProjectHold`) before it writes the key file.
void write_current_key(const DataKey& key);

/// Held by whatever runs calculations one after another, from before it reads the current key until the last one has
/// ended: while any holds it, no project is chosen or created, so each calculation works on the project that the first
/// began with. Holds do not exclude each other.
class ProjectHold {
public:
    /// Waits while a project is being chosen.
    ProjectHold();

    /// Whether some other program holds it now.
    static bool is_held();

private:
    DirectoryLock lock_;
};

/// Four empty lines if the project's value file cannot be read.
ServiceInfo read_service_info(const DataKey& key);

/// Creates the project, or completes one that is half made, and makes it current. On a `Failure` the workspace is as
/// it was.
void create_key_files(const DataKey& key, const ServiceInfo& info, bool use_mouse);

}  // namespace enginecalc
