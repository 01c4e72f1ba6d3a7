// The wait boxes and the message box. They need the grid of `use_common_style`.
#pragma once

#include <span>
#include <string>

#include "ui/kit/mouse.hpp"

namespace enginecalc {

enum class Warning {
    adjusting_settings,  ///< goes away by itself after a second
    loading_results,     ///< stays until the caller draws over it
};

void warning(Screen& screen, Warning kind);

enum class Message { no_data, print_error, output_finished };

enum class MessageSize {
    regular,
    compact,  ///< dataprint's
};

/// Returns when the user has pressed a key or clicked, with the screen as it was. `details`, in the code page, stand
/// centred under the message, a line each; the box grows by their number of lines.
void message_box(Screen& screen, Mouse& mouse, Message message, MessageSize size = MessageSize::regular,
                 std::span<const std::string> details = {});

}  // namespace enginecalc
