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
    // Each direction's load in both turns, from the direction half a sector before 0° on, round the turn and then to
    // half a sector beyond it.
    std::array<double, turn + 2 * half_sector> in_both_turns;
    const auto around = std::span(in_both_turns).subspan(half_sector, turn);
    for (int angle = 0; angle < turn; ++angle) around[angle] = double{load[angle]} + load[angle + turn];
    std::ranges::copy(around.last(half_sector), in_both_turns.begin());
    std::ranges::copy(around.first(half_sector), around.end());
    double in_sector = 0;
    for (int from = 0; from < 2 * half_sector; ++from) in_sector += in_both_turns[from];

    WearDiagram wear;
    for (int direction = 0; direction < turn; ++direction) {
        wear[direction] = scale * in_sector;
        in_sector += in_both_turns[direction + 2 * half_sector] - in_both_turns[direction];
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
