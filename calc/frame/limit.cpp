#include "calc/frame/limit.hpp"

#include <cmath>

#include "platform/failure.hpp"
#include "platform/text.hpp"

namespace enginecalc {

bool Limit::allows(float value) const {
    return (low_included ? value >= low : value > low) && (high_included ? value <= high : value < high) &&
           (!whole_only || value == std::trunc(value)) && (!zero_excluded || value != 0);
}

std::string Limit::description() const {
    if (!wording.empty()) return std::string(wording);
    const std::string number = whole_only ? "целое число" : "число";
    if (zero_excluded) return number + ", не равное 0";
    if (low_included && high_included) return number + " от " + number_text(low) + " до " + number_text(high);

    const std::string from = (low_included ? " не меньше " : " больше ") + number_text(low);
    const std::string to = (high_included ? " не больше " : " меньше ") + number_text(high);
    if (low == -unbounded) return high == unbounded ? "конечное " + number : number + to;
    return high == unbounded ? number + from : number + from + " и" + to;
}

void refuse(Identifier id, float value, std::string_view allowed) {
    throw Failure("Недопустимое значение " + id.utf8() + " = " + number_text(value) +
                  "; допустимо: " + std::string(allowed));
}

void require(Identifier id, float value, const Limit& limit) {
    if (!limit.allows(value)) refuse(id, value, limit.description());
}

}  // namespace enginecalc
