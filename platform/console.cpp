#include "platform/console.hpp"

#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "platform/failure.hpp"

namespace enginecalc {
namespace {

bool try_print(std::FILE* stream, std::string_view utf8) {
    return utf8.empty() || (std::fwrite(utf8.data(), utf8.size(), 1, stream) == 1 && std::fflush(stream) == 0);
}

}  // namespace

void print(std::string_view utf8) {
    if (!try_print(stdout, utf8)) throw Failure("Не удалось вывести текст на консоль");
}

void print_message(std::string_view utf8) {
    if (utf8.empty()) return;
    try_print(stderr, utf8);
    if (!utf8.ends_with('\n')) try_print(stderr, "\n");
}

void clear_console() {
    if (isatty(STDOUT_FILENO)) try_print(stdout, "\033[H\033[2J");
}

void wait_for_console_key() {
    termios by_lines{};
    if (!isatty(STDERR_FILENO) || tcgetpgrp(STDIN_FILENO) != getpgrp() || tcgetattr(STDIN_FILENO, &by_lines) != 0) {
        return;
    }
    termios by_keys = by_lines;
    by_keys.c_lflag &= ~(ICANON | ECHO | ISIG);
    by_keys.c_cc[VMIN] = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &by_keys);
    std::getchar();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &by_lines);
}

}  // namespace enginecalc
