#include "calc/crank/journalload/wear.hpp"

#include <algorithm>

#include "calc/crank/extremes.hpp"

namespace enginecalc::crank {
namespace {

constexpr int turn = 360;
constexpr int half_sector = 60;

/// From where the wear drops below its mean to where it rises above it, degrees.
struct Zone {
    static constexpr int unset = -1;

    int start = unset;
    int end = unset;

    int length() const { return end - start; }
};

/// The first eight, counting from 0°.
std::array<Zone, 8> zones_below(const WearDiagram& wear, float mean) {
    std::array<Zone, 8> zones;
    auto open = zones.begin();
    for (int angle = 0; angle < turn && open != zones.end(); ++angle) {
        if (wear[angle] > mean && wear[angle + 1] < mean) open->start = angle;
        if (wear[angle] < mean && wear[angle + 1] > mean) (open++)->end = angle;
    }
    // A zone still open at 360° is the beginning of the first.
    if (open != zones.end() && open->start != Zone::unset) {
        zones.front() = {open->start, zones.front().end + turn};
        open->start = Zone::unset;
    }
    return zones;
}

}  // namespace

WearDiagram wear_diagram(const ClosedCurve& load, double scale) {
    std::array<double, turn> in_both_turns;
    for (int angle = 0; angle < turn; ++angle) in_both_turns[angle] = double{load[angle]} + load[angle + turn];
    const auto at = [&](int direction) {
        return in_both_turns[direction < 0 ? direction + turn : direction < turn ? direction : direction - turn];
    };
    double in_sector = 0;
    for (int direction = -half_sector; direction < half_sector; ++direction) in_sector += at(direction);

    WearDiagram wear;
    for (int direction = 0; direction < turn; ++direction) {
        wear[direction] = scale * in_sector;
        in_sector += at(direction + half_sector) - at(direction - half_sector);
    }
    wear.back() = wear.front();
    return wear;
}

WearFigures figures_of(const WearDiagram& wear) {
    const auto around = std::span(wear).first<turn>();
    const auto mean = static_cast<float>(mean_of(around));
    const Zone longest = std::ranges::max(zones_below(wear, mean), {}, &Zone::length);
    const int hole = longest.start + longest.length() / 2 + turn / 2;
    Extremes extremes;
    include_values(extremes, around);
    return {extremes, mean, longest.length(), hole > turn ? hole - turn : hole};
}

}  // namespace enginecalc::crank
