#include "calc/strength/pistonstrength/crown.hpp"

#include <algorithm>

#include "calc/strength/piston_group.hpp"
#include "calc/strength/quotient.hpp"

namespace enginecalc::strength {
namespace {

/// In MPa.
struct PlaneStress {
    double radial;
    double tangential;
};

/// At the centre or the edge of the fire side. On the cooled side the bending changes its sign.
struct PlaceStresses {
    PlaneStress bending;
    PlaneStress from_radial_drop;
};

/// Kr: how firmly the wall holds back the crown's expansion; 0 for a rigid wall.
double wall_compliance(const PistonDuty& in, double wall_height) {
    const double outer = square(in.head_diameter);
    const double inner = square(in.inner_diameter);
    return ((outer + inner) / (outer - inner) + in.poisson_ratio) * quotient(in.crown_thickness, wall_height);
}

PointStresses point_stresses(const PlaceStresses& place, double face_sign, double from_axial_drop, int material) {
    PointStresses out;
    out.radial_mechanical = face_sign * place.bending.radial;
    out.tangential_mechanical = face_sign * place.bending.tangential;
    out.radial_from_radial_drop = place.from_radial_drop.radial;
    out.tangential_from_radial_drop = place.from_radial_drop.tangential;
    out.radial_from_axial_drop = out.tangential_from_axial_drop = face_sign * from_axial_drop;
    out.radial = out.radial_mechanical + out.radial_from_radial_drop + out.radial_from_axial_drop;
    out.tangential = out.tangential_mechanical + out.tangential_from_radial_drop + out.tangential_from_axial_drop;

    std::array principal{out.radial, out.tangential, 0.0};
    std::ranges::sort(principal);
    out.least_principal = principal[0];
    out.middle_principal = principal[1];
    out.greatest_principal = principal[2];

    // Mohr's criterion: cast iron is four times as strong in compression as in tension.
    out.equivalent = out.greatest_principal - (material == cast_iron ? 0.25 : 1) * out.least_principal;
    return out;
}

}  // namespace

CrownStresses crown_stresses(const PistonDuty& in) {
    CrownStresses out;
    const double fuel_heat = in.rated_power * in.fuel_consumption * in.heating_value / 3600;  // kW
    out.heat_flux = in.crown_heat_share * fuel_heat / in.cylinders / mm2_to_m2(circle_area(in.bore));
    out.heated_wall_height = in.crown_thickness + (in.head_diameter - in.inner_diameter) / 2;

    const double mu = in.poisson_ratio;
    const double radius = in.inner_diameter / 2;
    const double plate_load = square(quotient(radius, in.crown_thickness)) * in.peak_pressure;
    const double centre_bending = 0.375 * (1 + mu) * plate_load;
    const double edge_bending = 0.75 * plate_load;

    // The temperature falls from the centre to the edge, and from the fire side to the cooled side; K.
    const double radial_drop = quotient(out.heat_flux * square(radius), 4 * in.conductivity * in.crown_thickness);
    const double axial_drop = quotient(out.heat_flux * in.crown_thickness, in.conductivity);

    const double stress_per_kelvin = in.expansion * in.elastic_modulus;
    const double compliance = wall_compliance(in, out.heated_wall_height);
    const double edge_thermal = radial_drop * stress_per_kelvin / (2 * (1 - mu + compliance));
    const double centre_thermal = edge_thermal * (3 - mu + compliance) / 2;
    const double from_axial_drop = -axial_drop * quotient(stress_per_kelvin, 2 * (1 - mu));

    const PlaceStresses centre{{-centre_bending, -centre_bending}, {-centre_thermal, -centre_thermal}};
    const PlaceStresses edge{{edge_bending, mu * edge_bending}, {-edge_thermal, (compliance - mu) * edge_thermal}};
    constexpr double fire_side = 1;
    constexpr double cooled_side = -1;
    out.points = {point_stresses(centre, fire_side, from_axial_drop, in.material),
                  point_stresses(centre, cooled_side, from_axial_drop, in.material),
                  point_stresses(edge, fire_side, from_axial_drop, in.material),
                  point_stresses(edge, cooled_side, from_axial_drop, in.material)};
    return out;
}

}  // namespace enginecalc::strength
