#include "kit/screen/program.hpp"

#include <algorithm>

#include "platform/code_page.hpp"
#include "platform/console.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

/// The text's lines, broken at blanks to fit `width`.
std::vector<std::string_view> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string_view> lines;
    for (std::string_view line : split_lines(text)) {
        for (line = trimmed(line); !line.empty(); line = trimmed(line.substr(lines.back().size()))) {
            lines.push_back(line.size() <= width ? line : line.substr(0, std::min(line.rfind(' ', width), width)));
        }
    }
    return lines;
}

bool asks_for_help(const Arguments& arguments) {
    return std::ranges::any_of(arguments, [](std::string_view word) { return word == "--help" || word == "-h"; });
}

void report(const Failure& failure) {
    print_message(failure.what());
    SharedScreen* screen = joined_screen();
    const bool on_screen = screen != nullptr && screen->is_shown();
    if (on_screen) draw_failure(screen->block(), failure.what());
    if (failure.then() != Then::wait_for_key) return;

    try {
        if (on_screen) {
            Input(*screen).read_key();
        } else {
            wait_for_console_key();
        }
    } catch (const WindowClosed&) {
        // Closing the window acknowledges the message too.
    }
}

/// Reports the failure and returns its exit code, or the default one where its own could be taken for a normal end.
int ended_by(const Failure& failure, int normal_exit_code) {
    report(failure);
    const bool distinct = failure.exit_code() != 0 && failure.exit_code() != normal_exit_code;
    return distinct ? failure.exit_code() : Failure::default_exit_code;
}

/// The exit code of the body, or of its failure.
int run_body(const Arguments& arguments, std::string_view usage, const std::function<int(const Arguments&)>& body,
             int normal_exit_code) {
    try {
        if (asks_for_help(arguments)) {
            print(std::string(usage) + (usage.ends_with('\n') ? "" : "\n"));
            return 0;
        }
        return body(arguments);
    } catch (const WrongArguments& wrong) {
        return ended_by(Failure(wrong.what() + ("\n\n" + std::string(usage)), wrong.exit_code(), wrong.then()),
                        normal_exit_code);
    } catch (const Failure& failure) {
        return ended_by(failure, normal_exit_code);
    } catch (const WindowClosed&) {
        // Nobody is left to read a message.
    } catch (const std::exception& error) {
        report(Failure(std::string("Внутренняя ошибка программы: ") + error.what()));
    }
    return Failure::default_exit_code;
}

}  // namespace

int run_program(int argc, char** argv, std::string_view usage, const std::function<int(const Arguments&)>& body,
                int normal_exit_code) {
    const int exit_code = run_body(Arguments(argv + std::min(argc, 1), argv + argc), usage, body, normal_exit_code);
    // As a program that the signal had killed, but with its temporary files removed.
    return told_to_stop() ? 128 + stop_signal() : exit_code;
}

void draw_failure(ScreenBlock& block, std::string_view message) {
    const std::string text = to_font_codes(message);
    const auto lines = wrapped(text, screen_columns - 2);

    Raster raster(block);
    TextLayer layer(raster, GlyphSet::standard);
    layer.set_vemo_shrift(screen_rows, screen_columns, Colour::white);
    int row = std::max(1, screen_rows + 1 - static_cast<int>(lines.size()));
    const Rect screen = block.mode.bounds();
    raster.bar({0, layer.vemo_gotoxy({1, row - 1}).y - 3, screen.x2, screen.y2}, Colour::red);
    for (std::string_view line : lines) layer.vemo_outtextxy_str({2, row++}, line);
}

}  // namespace enginecalc
