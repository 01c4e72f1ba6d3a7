/*
 * Turns standard error to /dev/null on construction and back to the saved copy on destruction.
 */
#include "host/display/quiet_libraries.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace enginecalc::display {

QuietLibraries::QuietLibraries() : error_stream_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error then simply stays as it was.
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    if (error_stream_ < 0) return;
    dup2(error_stream_, STDERR_FILENO);
    close(error_stream_);
}

}  // namespace enginecalc::display
