// The printers' settings, which the project keeps for both programs.
#pragma once

#include "kit/workfile/identifier.hpp"

namespace enginecalc::printing {

inline constexpr Identifier font_setting = "SHRIFT";
inline constexpr Identifier frame_setting = "RAMKA ";
inline constexpr Identifier numbering_setting = "PAGE  ";
inline constexpr Identifier paper_setting = "PAPER ";
inline constexpr Identifier port_setting = "PORT  ";
/// The number that the next page will get.
inline constexpr Identifier page_counter = "NPAGE ";

/// The value of `port_setting` that sends pages to list files; all others mean a printer.
inline constexpr int file_port = 0;

// Both add the identifier from the templates if the project lacks it.

int read_setting(Identifier id);
void write_setting(Identifier id, int value);

}  // namespace enginecalc::printing
