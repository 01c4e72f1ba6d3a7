// The one place where a program's failures are caught.
#pragma once

#include <functional>

#include "kit/screen/screen.hpp"
#include "platform/child.hpp"
#include "platform/failure.hpp"

namespace enginecalc {

/// A command line that the program cannot use: `run_program` shows the message with the program's usage.
class WrongArguments : public Failure {
public:
    using Failure::Failure;
};

/// Runs `body` and returns its exit code. A `Failure` is shown on standard error and over the screen; it ends the
/// program with its own code, or with 2 where that code could be taken for `normal_exit_code` or for success.
/// Asked for "--help" or "-h", prints `usage` (UTF-8) instead, touches nothing and returns 0.
int run_program(int argc, char** argv, std::string_view usage, const std::function<int(const Arguments&)>& body,
                int normal_exit_code = 0);

/// Writes a UTF-8 message in a red band across the foot of the screen.
void draw_failure(ScreenBlock& block, std::string_view message);

}  // namespace enginecalc
