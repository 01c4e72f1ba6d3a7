#include "platform/child.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/paths.hpp"
#include "platform/session.hpp"

namespace enginecalc {
namespace {

/// A `vfork` spares copying the parent's page tables; until `execv` the child makes system calls only.
pid_t spawn(char* const* argv, int input, int output, int error) {
    const pid_t parent = getpid();
    const pid_t child = vfork();
    if (child != 0) return child;

    // The parent's end, however it comes, sends SIGTERM, which must then end the child whatever this program
    // inherited: a blocked or ignored SIGTERM would stay so across `execv`.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    std::signal(SIGTERM, SIG_DFL);
    if (input >= 0) dup2(input, STDIN_FILENO);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    if (error >= 0 || output >= 0) dup2(error >= 0 ? error : output, STDERR_FILENO);
    if (getppid() == parent) execv(argv[0], argv);
    _exit(Child::not_started);
}

/// The child that this program waits for, if any, to which a signal to end is passed on.
volatile std::sig_atomic_t awaited_child = 0;

int descriptor_of(const File* file) {
    return file != nullptr ? file->descriptor() : -1;
}

}  // namespace

Child::Child(const std::string& path, const Arguments& arguments, Redirection redirection) {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    process_ = spawn(argv.data(), descriptor_of(redirection.input), descriptor_of(redirection.output),
                     descriptor_of(redirection.error));
    if (process_ < 0) exit_code_ = not_started;
}

Child::~Child() {
    signal(SIGTERM);
    wait();
}

int Child::wait() {
    awaited_child = process_;
    // A signal that came before the line above has not been passed on.
    if (told_to_stop()) signal(SIGTERM);
    while (!exit_code_) collect(0);
    awaited_child = 0;
    return *exit_code_;
}

std::optional<int> Child::exit_code() {
    if (!exit_code_) collect(WNOHANG);
    return exit_code_;
}

void Child::signal(int number) const {
    if (!exit_code_) kill(process_, number);
}

void Child::collect(int options) {
    int status = 0;
    const pid_t ended = waitpid(process_, &status, options);
    if (ended == process_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (ended < 0 && errno != EINTR) {
        exit_code_ = not_started;
    }
}

void pass_on_signal(int number) {
    if (awaited_child > 0) kill(awaited_child, number);
}

int run_child(std::string_view name, const Arguments& arguments) {
    return Child(program_path(name), arguments).wait();
}

}  // namespace enginecalc
