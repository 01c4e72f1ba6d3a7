#include "calc/frame/point_log.hpp"

#include <cmath>

#include "platform/console.hpp"
#include "platform/text.hpp"

namespace enginecalc {
namespace {

constexpr Identifier counter_id = "ISL001";
using Series = std::array<float, 100>;

}  // namespace

bool log_study_point(Run& run, std::span<const LoggedValue> point) {
    const float counter = std::trunc(run.read_value(counter_id));
    if (counter < 0 || counter >= Series().size()) {
        print_message("Журнал исследования заполнен (" + counter_id.utf8() + " = " + number_text(counter) +
                      ", допустимо от 0 до 99): точка не записана\n");
        return false;
    }
    for (const auto& [id, value] : point) {
        auto series = run.read_array<Series>(id);
        series[static_cast<std::size_t>(counter)] = static_cast<float>(value);
        run.write_array(id, series);
    }
    run.write_value(counter_id, counter + 1);
    return true;
}

}  // namespace enginecalc
