// recode SOURCE TARGET: converts a UTF-8 text to the code page, with CR LF line ends.
#include "kit/screen/program.hpp"
#include "platform/code_page.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

int recode(const Arguments& arguments) {
    const std::string source = read_required_file(arguments.at(0));
    std::string target;
    for (std::string_view line : split_lines(source)) {
        const auto converted = to_code_page(line);
        if (!converted) throw Failure(arguments[0] + ": not in the code page: " + std::string(line) + '\n');
        (target += *converted) += line_end;
    }
    replace_file(arguments.at(1), target);
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "recode SOURCE TARGET", enginecalc::recode);
}
