/*
 * Turns the project's stored inputs into a `CrankSection` and the steel's endurance limits, and
 * writes the bearing reactions back. The section is filled in steps: the layout and scalar values
 * first, then the crank's number, which selects its two webs and its cylinders. Reactions must be
 * computed before `release_rod_forces`, since they are made from the cylinders' curves.
 */
#include "calc/strength/crank_binding.hpp"

#include "calc/frame/families.hpp"
#include "calc/strength/fatigue_inputs.hpp"

namespace enginecalc::strength {
namespace {

constexpr Binding<CrankSection> section_inputs[] = {
    {"AB0004", &CrankSection::rated_speed, non_negative},
    {"AB0026", &CrankSection::stroke, non_negative},
    {"HA0003", &CrankSection::rods, whole(1, 2)},
    {"HB0002", &CrankSection::journal_length, positive},
    {"HB0007", &CrankSection::pin_length, positive},
    {"HB0016", &CrankSection::web_thickness, positive},
    {"HC0002", &CrankSection::pin_mass},
    {"HA0010", &CrankSection::split_angle},
};

// Shared by bending and tension; torsion reads its own, HP0003.
constexpr Identifier normal_yield_limit = "HP0002";

/// `web` counts from 0 along the whole shaft.
CrankSide read_side(Run& run, int web) {
    // A counterweight's mass, radius and position have an identifier for each web: web 3 reads
    // HU0014, HU0034 and HU0054.
    return {.web_mass = run.read_array<PerWeb>("HC0012")[web],
            .web_position = run.read_array<PerWeb>("HC0013")[web],
            .weight_mass = run.read_value(numbered("HU%04d", 11 + web)),
            .weight_radius = run.read_value(numbered("HU%04d", 31 + web)),
            .weight_position = run.read_value(numbered("HU%04d", 51 + web)),
            .weight_angle = run.read_array<PerWeb>("HU0006")[web]};
}

}  // namespace

CrankSection read_crank_section(Run& run) {
    const Layout engine = read_layout(run, most_webs / 2);
    CrankSection crank = run.read(section_inputs);
    // Set only now, because the read above returns a whole new section.
    crank.engine = engine;

    const float asked = run.read_value("HM0001");
    crank.number = between(1, engine.cranks()).allows(asked) ? static_cast<int>(asked) : engine.cranks();
    // Crank 3 takes webs 4 and 5.
    for (int side : {0, 1}) crank.sides[side] = read_side(run, 2 * (crank.number - 1) + side);
    crank.cylinders.reserve(engine.banks);
    // Cylinders on one crank are numbered `cranks()` apart: in a V6, crank 2 carries cylinders 2
    // and 5.
    for (int cylinder = crank.number; cylinder <= engine.cylinders; cylinder += engine.cranks()) {
        ForceCycle& rod = crank.cylinders.emplace_back();
        run.read_into(force_id("K00", rated_regime, cylinder), rod.radial);
        run.read_into(force_id("T00", rated_regime, cylinder), rod.tangential);
    }
    return crank;
}

void release_rod_forces(CrankSection& crank) {
    // `clear()` would keep the capacity; assigning an empty vector lets the curves' memory go.
    crank.cylinders = std::vector<ForceCycle>();
}

CrankSteel read_crank_steel(Run& run) {
    return {.ultimate_strength = run.read_value("HP0001"),
            .bending = read_endurance(run, {"HP0004", normal_yield_limit, "HP0007"}),
            .torsion = read_endurance(run, {"HP0006", "HP0003", "HP0008"})};
}

Endurance read_crank_steel_in_tension(Run& run) {
    return read_endurance(run, {"HP0005", normal_yield_limit, "HP0009"});
}

void read_journal_torque(Run& run, int crank, Curve& torque) {
    if (crank == 0) {
        // The caller's curve may hold another journal's torque, so it is overwritten.
        torque.fill(0);
    } else {
        run.read_into(journal_id("MKS", rated_regime, crank), torque);
    }
}

void write_reactions(Run& run, const Reactions& reactions) {
    run.write_array("HR0010", reactions[0].radial);
    run.write_array("HR0011", reactions[0].tangential);
    run.write_array("HR0012", reactions[1].radial);
    run.write_array("HR0013", reactions[1].tangential);
}

}  // namespace enginecalc::strength
