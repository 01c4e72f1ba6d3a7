/*
 * Passes the arguments, usage text and command runner to `run_program`, whose result becomes the
 * exit status.
 */
#include "host/shell/commands.hpp"
#include "kit/screen/program.hpp"

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::shell::usage_text(), enginecalc::shell::run_command_line);
}
