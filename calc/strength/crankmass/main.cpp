/*
 * Calculates the masses of a crankshaft's elements from values held under identifiers, stores the
 * results under identifiers of their own and prints a report. The binding tables tie each
 * identifier to a struct member, and the same member pointers serve later to name a value that
 * fails a check. The drawing is read and checked first, then the earlier results are loaded,
 * because the calculation starts from them and replaces only what it can determine.
 */
#include <cmath>

#include "calc/frame/calculation.hpp"
#include "calc/strength/crankmass/tables.hpp"

namespace enginecalc::strength {
namespace {

// The optional third entry is a rule that looks at one value alone; limits that depend on a second
// member are in check_drawing. A cut_angle of 0 is allowed, since web_outline then runs the cut to
// its greatest length and derives the angle from the depth.
constexpr Binding<CrankshaftDrawing> inputs[] = {
    {"AB0026", &CrankshaftDrawing::stroke, non_negative},
    {"HB0001", &CrankshaftDrawing::density, positive},
    {"HB0002", &CrankshaftDrawing::journal_length, positive},
    {"HB0003", &CrankshaftDrawing::journal_diameter, positive},
    {"HA0004", &CrankshaftDrawing::journal_cavity},
    {"HB0004", &CrankshaftDrawing::journal_bore, non_negative},
    {"HB0005", &CrankshaftDrawing::journal_hole_diameter, non_negative},
    {"HB0006", &CrankshaftDrawing::journal_hole_angle},
    {"HA0003", &CrankshaftDrawing::rods, whole(1, 2)},
    {"HB0007", &CrankshaftDrawing::pin_length, positive},
    {"HB0008", &CrankshaftDrawing::pin_diameter, positive},
    {"HA0005", &CrankshaftDrawing::pin_cavity},
    {"HA0006", &CrankshaftDrawing::cavity_type},
    {"HB0009", &CrankshaftDrawing::pin_bore, non_negative},
    {"HB0010", &CrankshaftDrawing::cavity_offset},
    {"HB0011", &CrankshaftDrawing::cavity_tilt, strictly_between(-90, 90)},
    {"HB0012", &CrankshaftDrawing::cavity_depth, non_negative},
    {"HB0013", &CrankshaftDrawing::pin_hole_diameter, non_negative},
    {"HB0014", &CrankshaftDrawing::first_hole_angle},
    {"HB0015", &CrankshaftDrawing::second_hole_angle},
    {"HB0032", &CrankshaftDrawing::hole_type, whole(1, 2)},
    {"HA0009", &CrankshaftDrawing::profile},
    {"HB0016", &CrankshaftDrawing::web_thickness, positive},
    {"HB0017", &CrankshaftDrawing::web_width},
    {"HB0018", &CrankshaftDrawing::web_margin, non_negative},
    {"HB0019", &CrankshaftDrawing::cut_depth, non_negative},
    {"HB0020", &CrankshaftDrawing::cut_angle, between(0, 90)},
    {"HA0007", &CrankshaftDrawing::channels, whole(1, 2)},
    {"HA0008", &CrankshaftDrawing::channel_outlet, whole(1, 3)},
    {"HB0021", &CrankshaftDrawing::channel_diameter, non_negative},
    {"HB0022", &CrankshaftDrawing::channel_tilt},
    {"HB0023", &CrankshaftDrawing::nose_length, non_negative},
    {"HB0024", &CrankshaftDrawing::nose_diameter, non_negative},
    {"HB0025", &CrankshaftDrawing::flange_diameter, non_negative},
    {"HB0026", &CrankshaftDrawing::flange_thickness, non_negative},
    {"HB0027", &CrankshaftDrawing::flange_bore, non_negative},
    {"HB0028", &CrankshaftDrawing::flange_bore_depth, non_negative},
    {"HB0029", &CrankshaftDrawing::flange_holes, non_negative},
    {"HB0030", &CrankshaftDrawing::flange_hole_diameter, non_negative},
    {"HU0090", &CrankshaftDrawing::first_outer_weight},
    {"HU0094", &CrankshaftDrawing::second_outer_weight},
    {"DA0129", &CrankshaftDrawing::assumed_reduced_mass},
};

// These members are both loaded before the calculation and written after it. Members without an
// identifier, such as the masses of the pin and the journal, go only to the report.
constexpr Binding<CrankshaftMasses> results[] = {
    {"HC0001", &CrankshaftMasses::section_width},      {"HC0002", &CrankshaftMasses::reduced_pin},
    {"HC0003", &CrankshaftMasses::reduced_crank},      {"HC0004", &CrankshaftMasses::section_area},
    {"HC0005", &CrankshaftMasses::cavity_offset},      {"HC0006", &CrankshaftMasses::greatest_reduced_web},
    {"HC0007", &CrankshaftMasses::least_reduced_web},  {"HC0008", &CrankshaftMasses::greatest_web_position},
    {"HC0009", &CrankshaftMasses::least_web_position},
};

constexpr Identifier reduced_webs_id = "HC0012";
constexpr Identifier web_positions_id = "HC0013";

void check_drawing(const CrankshaftDrawing& in) {
    require_member(inputs, in, &CrankshaftDrawing::journal_bore, below(in.journal_diameter));
    require_member(inputs, in, &CrankshaftDrawing::pin_bore, below(in.pin_diameter));
    // Without a bore the flange may have zero diameter, meaning no flange. With one, the diameter
    // is tested first, so a bore of 40 in a flange of 0 is reported against the diameter and not
    // the bore.
    if (in.flange_bore > 0) {
        require_member(inputs, in, &CrankshaftDrawing::flange_diameter, positive);
        require_member(inputs, in, &CrankshaftDrawing::flange_bore, below(in.flange_diameter));
    }
    if (in.channel_diameter > 0 && !in.channel_joins_surfaces()) {
        require_member(inputs, in, &CrankshaftDrawing::channel_tilt, strictly_between(0, 90));
    }
    // A NaN length is the sign that the oil holes and the cavity do not fit together. It has to be
    // caught here, as it would otherwise spread through the pin's mass into every total that
    // includes it.
    if (std::isnan(pin_holes_length(in))) {
        refuse_member(inputs, in, &CrankshaftDrawing::cavity_offset,
                      "эксцентриситет, при котором масляные отверстия выходят в полость");
    }
}

CrankshaftDrawing read_drawing(Run& run) {
    // Each crank has two webs and the per-web arrays are indexed up to 2 * cranks - 1, hence half
    // of most_webs.
    const int cranks = read_layout(run, most_webs / 2).cranks();
    CrankshaftDrawing in = run.read(inputs);
    check_drawing(in);
    // The number of cranks comes from the layout and has no entry in the inputs table, so it is
    // filled in after the struct has been read.
    in.cranks = cranks;
    if (run.read_value("HU0001") != 0) in.counterweights = run.read_array<PerWeb>("HU0004");
    return in;
}

/// A cavity's diameter overrules a flag that denies the cavity.
void correct_cavity_flag(Run& run, const CrankshaftDrawing& in, int CrankshaftDrawing::*flag, double bore) {
    // Only the stored flag changes; the drawing in memory keeps the old one. The masses do not
    // suffer, because they are worked out from the bore diameter.
    if (bore > 0 && in.*flag == without_cavity) run.write_value(identifier_of(inputs, flag), with_cavity);
}

void crankmass(Run& run) {
    const CrankshaftDrawing in = read_drawing(run);
    correct_cavity_flag(run, in, &CrankshaftDrawing::journal_cavity, in.journal_bore);
    correct_cavity_flag(run, in, &CrankshaftDrawing::pin_cavity, in.pin_bore);

    // The arrays must be loaded as well as the bound members: all of them are written back in full
    // below, and entries past the last web would otherwise lose their stored values.
    CrankshaftMasses stored = run.read(results);
    run.read_into(reduced_webs_id, stored.reduced_webs);
    run.read_into(web_positions_id, stored.web_positions);

    const CrankshaftMasses out = crankshaft_masses(in, stored);
    run.write(results, out);
    run.write_array(reduced_webs_id, out.reduced_webs);
    run.write_array(web_positions_id, out.web_positions);
    report_crankshaft_masses(run.report(), in, out);
}

}  // namespace
}  // namespace enginecalc::strength

int main(int argc, char** argv) {
    return enginecalc::run_calculation("crankmass", enginecalc::strength::crankmass, argc, argv);
}
