#include "tools/arrays/listing.hpp"

#include "kit/workfile/store.hpp"
#include "platform/code_page.hpp"
#include "platform/failure.hpp"

namespace enginecalc::arrays {

void require_arguments(const Arguments& arguments, std::size_t count) {
    if (arguments.size() < count) throw Failure("Unknow arguments");
}

std::vector<float> read_list(std::string_view names, std::size_t size) {
    std::vector<float> values(size);
    Store(StoreVariant::a).read_work<float>(identifier_list(to_font_codes(names)), values);
    return values;
}

}  // namespace enginecalc::arrays
