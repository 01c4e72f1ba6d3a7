// helpindex NAME: writes the position of every topic mark of NAME.txt into NAME.cmd.
#include "kit/screen/program.hpp"
#include "platform/bytes.hpp"
#include "platform/console.hpp"
#include "platform/failure.hpp"

namespace enginecalc {
namespace {

constexpr char topic_mark = '&';

int helpindex(const Arguments& arguments) {
    if (arguments.empty()) {
        clear_console();
        throw Failure("Неправильный запуск программы");
    }
    const std::string text = read_required_file(arguments[0] + ".txt");
    std::string index;
    for (auto at = text.find(topic_mark); at != text.npos; at = text.find(topic_mark, at + 1)) {
        append_bytes(index, static_cast<std::uint32_t>(at));
    }
    replace_file(arguments[0] + ".cmd", index);
    return 0;
}

}  // namespace
}  // namespace enginecalc

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, enginecalc::helpindex);
}
