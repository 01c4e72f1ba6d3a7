// The start-up and the menu that both printers share.
#pragma once

#include <functional>

#include "apps/print/print_desk.hpp"
#include "apps/print/print_run.hpp"
#include "kit/screen/program.hpp"

namespace enginecalc::printing {

/// For a command line that a printer cannot use: `run_program` adds the printer's usage.
WrongArguments wrong_start();

/// Runs the print kind that a "print" leaf names; a kind of the other printer prints nothing.
using PrintKinds = std::function<PrintOutcome(PrintDesk&, int kind)>;

/// Starts graphics as the first argument says, and runs the menu that the second names until the user leaves it.
void run_print_menu(const Arguments& arguments, const PrinterLook& look, const PrintKinds& print);

}  // namespace enginecalc::printing
