// arrayshow LIST: prints the first half of a curve.
#include "kit/screen/program.hpp"
#include "platform/console.hpp"
#include "platform/format.hpp"
#include "tools/arrays/listing.hpp"

namespace enginecalc::arrays {
namespace {

constexpr std::size_t points = 720;

int arrayshow(const Arguments& arguments) {
    require_arguments(arguments, 1);
    const auto values = read_list(arguments[0], points);

    std::string text;
    for (std::size_t i = 0; i < points / 2; ++i) text += format("\n\r%d Значение равно=%6.2f", i, values[i]);
    print(to_utf8(text));
    return normal_exit_code;
}

}  // namespace
}  // namespace enginecalc::arrays

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::arrays::arrayshow, enginecalc::arrays::normal_exit_code);
}
