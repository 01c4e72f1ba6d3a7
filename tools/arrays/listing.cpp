/*
 * Checks the argument count and reads work arrays from the store for the array tools.
 */
#include "tools/arrays/listing.hpp"

#include "kit/screen/program.hpp"
#include "kit/workfile/store.hpp"
#include "platform/code_page.hpp"
#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc::arrays {

void require_arguments(const Arguments& arguments, std::size_t count) {
    if (arguments.size() < count) throw WrongArguments("Не хватает аргументов");
    // The first surplus argument is the one at index `count`, which exists because there are more
    // than `count`.
    if (arguments.size() > count) throw WrongArguments("Лишний аргумент " + quoted(arguments[count]));
}

std::vector<float> read_list(std::string_view names, std::size_t size) {
    // Starts as zeros, which remain wherever the identifiers supply fewer elements than `size`.
    std::vector<float> values(size);
    Store(StoreVariant::a).read_work<float>(identifier_list(to_font_codes(names)), values);
    return values;
}

}  // namespace enginecalc::arrays
