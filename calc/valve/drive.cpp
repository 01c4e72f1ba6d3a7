/*
 * Reads the design choices and spring windings of the valve drive and turns wire and volumes into
 * masses. Spring identifiers are computed from a starting number, so one function serves both
 * springs.
 */
#include "calc/valve/drive.hpp"

#include "calc/frame/families.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::valve {

DesignChoices read_design_choices(Run& run) {
    // Only the strokes carry a limit; the other choices are taken as they stand.
    constexpr Binding<DesignChoices> choices[] = {
        {"EA0003", &DesignChoices::layout},      {"EA0006", &DesignChoices::upper_tip},
        {"EA0008", &DesignChoices::tappet_face}, {"AB0005", &DesignChoices::strokes, four_strokes},
        {"EA0010", &DesignChoices::springs},
    };
    // The project holds these choices too, though no formula depends on them.
    constexpr Identifier unused[] = {"EA0001", "EA0002", "EA0004", "EA0005", "EA0007", "EA0011"};
    for (Identifier id : unused) run.keep(id);
    return run.read(choices);
}

double Winding::wire_mass(double length) const {
    return grams(circle_area(wire) * length, density);
}

Winding read_winding(Run& run, SpringPlace place, const Limit& working_coils) {
    const int first = static_cast<int>(place);
    // The outer spring starts at 21 and takes ED0021 to ED0025, the inner one starts at 26 and
    // takes ED0026 to ED0030. The density ED0020 is common to both.
    const Binding<Winding> winding[] = {
        {"ED0020", &Winding::density, non_negative},
        {drive_id(first), &Winding::index, non_negative},
        {drive_id(first + 1), &Winding::wire, non_negative},
        {drive_id(first + 2), &Winding::working_coils, working_coils},
        {drive_id(first + 3), &Winding::end_coils, non_negative},
        {drive_id(first + 4), &Winding::helix_angle, strictly_between(-90, 90)},
    };
    return run.read(winding);
}

Identifier drive_id(int number) {
    return numbered("ED%04d", number);
}

double grams(double volume, double density) {
    // The factor turns kg into g: 1000 mm³ at 7800 kg/m³ is 0.0078 kg, or 7.8 g.
    return 1000 * mass_of(volume, density);
}

}  // namespace enginecalc::valve
