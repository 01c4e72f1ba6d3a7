// Child programs. They get an argument vector, never a command line, and do not outlive their parent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.hpp"

namespace enginecalc {

/// The arguments after the program's name, in UTF-8.
using Arguments = std::vector<std::string>;

/// Files that take the place of a child's standard streams.
struct Redirection {
    const File* input = nullptr;
    const File* output = nullptr;
    const File* error = nullptr;  ///< where null, standard error goes with the output
};

class Child {
public:
    /// The exit code of a program that could not be started.
    static constexpr int not_started = 127;

    /// Starts the program at a real path.
    Child(const std::string& path, const Arguments& arguments, Redirection redirection = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Asks a program that still runs to stop, and waits for it.
    ~Child();

    /// The exit code; 128 + n if signal n ended the program.
    int wait();

    /// The exit code if the program has ended.
    std::optional<int> exit_code();

    void signal(int number) const;

    int process_id() const { return process_; }

private:
    void collect(int options);

    int process_ = -1;
    std::optional<int> exit_code_;
};

/// For a signal handler: passes the signal to the child that this program is waiting for, so that neither outlives it.
void pass_on_signal(int number);

/// Runs a program named as `program_path` takes it, such as "help\help.exe", and returns its exit code.
int run_child(std::string_view name, const Arguments& arguments);

}  // namespace enginecalc
