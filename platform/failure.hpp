#pragma once

#include <stdexcept>
#include <string>

namespace enginecalc {

/// Whether a failed program waits until its message has been seen.
enum class Then { leave, wait_for_key };

/// Ends a program: what to tell the user, in UTF-8, and the exit code. Caught by `run_program`.
class Failure : public std::runtime_error {
public:
    /// Differs from the code of every program's normal run.
    static constexpr int default_exit_code = 2;

    explicit Failure(const std::string& message, int exit_code = default_exit_code, Then then = Then::leave)
        : std::runtime_error(message), exit_code_(exit_code), then_(then) {}

    int exit_code() const { return exit_code_; }
    Then then() const { return then_; }

private:
    int exit_code_;
    Then then_;
};

/// Thrown by every wait once the window is gone or the program was told to stop, so that it unwinds and tidies up.
struct WindowClosed {};

}  // namespace enginecalc
