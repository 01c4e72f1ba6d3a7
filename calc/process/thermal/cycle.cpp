#include "calc/process/thermal/cycle.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/process/cylinders.hpp"
#include "calc/process/thermal/gas_exchange.hpp"
#include "calc/process/thermal/wall_heat.hpp"
#include "platform/failure.hpp"

namespace enginecalc::process {
namespace {

constexpr int intake_end = 180;

/// V/Vc at a crank angle in degrees.
double relative_volume(double angle, double rod_ratio, double compression_ratio) {
    return 1 + (compression_ratio - 1) / 2 * relative_travel(angle, rod_ratio);
}

/// The volume's change over its mean.
double strain(double from, double to) {
    return 2 * (to - from) / (to + from);
}

/// The gas as the last step left it.
struct Zone : GasState {
    double cv;         ///< J/(kg·K)
    double cv_change;  ///< in that step
};

/// A zone's composition, computed again only when its share burnt changes, to the bit.
class ZoneComposition {
public:
    const Composition& at(const Mixture& mixture, double burnt) {
        if (!is_known_ || std::bit_cast<std::uint64_t>(burnt) != burnt_) {
            composition_ = mixture_composition(mixture, burnt);
            burnt_ = std::bit_cast<std::uint64_t>(burnt);
            is_known_ = true;
        }
        return composition_;
    }

private:
    bool is_known_ = false;
    std::uint64_t burnt_ = 0;  ///< the bits of the share burnt
    Composition composition_{};
};

/// Through the closed part of the cycle two zones run side by side: the motored one, as if nothing burned, and the
/// fired one, whose excess pressure stirs the gas. When the exhaust opens, the fired zone takes the other's place.
class Simulation {
public:
    /// Follows the cycle in `cycle`.
    Simulation(const ThermalInput& in, const Stoichiometry& stoichiometry, Cycle& cycle)
        : in_(in),
          mixture_{in.fuel.is_petrol(), stoichiometry.air_mass, in.excess_air},
          released_heat_(1e6 * in.fuel.heating_value - 1e3 * stoichiometry.unburnt_heat),
          fresh_gas_(mixture_properties(mixture_, 0, in.intake_temperature)),
          fresh_enthalpy_(fresh_gas_.cp() * in.intake_temperature),
          exchange_(in, mixture_),
          wall_heat_(in),
          closed_velocity_(closed_gas_velocity * in.piston_speed()),
          exchange_velocity_(exchange_gas_velocity * in.piston_speed()),
          intake_pressure_(mpa_to_pa(in.intake_pressure)),
          burn_start_(in.burn_start()),
          intake_closing_(static_cast<int>(in.intake_valve.closes)),
          ignition_(360 - static_cast<int>(in.burn_advance)),
          exhaust_opening_(static_cast<int>(in.exhaust_valve.opens)),
          cycle_(cycle) {
        for (int angle = 0; GasState & state : cycle_.states) {
            state.volume = in.clearance_volume() * relative_volume(angle++, in.rod_ratio, in.compression_ratio);
        }
        for (int angle = 0; angle <= cycle_degrees; ++angle) {
            if (angle <= in.burn_start() || angle > in.burn_end()) continue;
            if (burnt_shares_.empty()) first_burning_ = angle;
            burnt_shares_.push_back(burnt_share(angle));
        }
        // A first guess: the chamber full of hot burnt gas.
        constexpr double pressure = 110000, temperature = 1000;
        gas_ = mixture_properties(mixture_, 1, temperature);
        motored_ = {{pressure, temperature, in.clearance_volume()}, gas_.cv(), 0};
        contents_.mass = gas_.density(pressure, temperature) * motored_.volume;
    }

    /// Runs one more cycle, and tells whether it ended as it began.
    bool run_cycle() {
        const GasState start = motored_;
        contents_.pushed_back = 0;
        cycle_.start_temperature = cycle_.peak_temperature = start.temperature;
        cycle_.peak_pressure = start.pressure;
        for (int angle = 0; angle <= cycle_degrees; ++angle) step(angle);
        return std::abs(motored_.pressure / start.pressure - 1) <= 0.01 &&
               std::abs(motored_.temperature / start.temperature - 1) <= 0.01;
    }

private:
    void step(int angle) {
        const GasState before = motored_;
        step_motored(angle);
        if (angle == intake_end) note_intake_end();
        if (angle == intake_closing_) note_trapped_charge();
        if (angle == ignition_) ignite(before);
        if (angle > burn_start_ && angle <= in_.exhaust_valve.opens) step_fired(angle, before.pressure);
        if (angle == exhaust_opening_) open_exhaust();
    }

    /// The first law for the open cylinder, solved for the new temperature.
    void step_motored(int angle) {
        const Reservoir cylinder{motored_.pressure, contents_.mass / motored_.volume};
        const ValveFlows flows = exchange_.step(angle, cylinder, gas_.exponent, contents_);
        const double mass = contents_.mass;
        const double volume = cycle_.states[angle].volume;
        const bool is_closed = angle > intake_closing_ && angle <= exhaust_opening_;
        const double velocity = is_closed ? closed_velocity_ : exchange_velocity_;

        double energy = motored_.cv * mass * motored_.temperature + wall_heat_(motored_, volume, velocity);
        double capacity = (mass + flows.net()) * motored_.cv + mass * motored_.cv_change;
        const double cp = motored_.cv * gas_.exponent;
        if (motored_.pressure < intake_pressure_) {
            energy += (fresh_enthalpy_ + square(flows.intake_velocity) / 2) * flows.intake;
            capacity += mass * gas_.constant * (1 - motored_.volume / volume) + cp * flows.exhaust;
        } else {
            capacity += mass * gas_.constant * strain(motored_.volume, volume) - cp * flows.net();
        }
        settle(motored_, motored_composition_, angle, energy / capacity, contents_.burnt_share());
    }

    /// The first law for the closed cylinder, with the heat of the fuel that burns in this degree.
    void step_fired(int angle, double motored_pressure) {
        const double mass = contents_.mass;
        const double volume = cycle_.states[angle].volume;
        const double velocity = fired_gas_velocity(in_, cycle_.states[intake_end], fired_.pressure - motored_pressure);
        double energy = fired_.cv * mass * fired_.temperature + wall_heat_(fired_, volume, velocity);
        const double capacity = mass * (gas_.constant * strain(fired_.volume, volume) + fired_.cv + fired_.cv_change);

        if (angle > in_.burn_end()) return settle(fired_, fired_composition_, angle, energy / capacity, 1);

        const double burnt = burnt_shares_[angle - first_burning_];
        const double fuel_mass = mass / (cycle_.residual_gas + 1) / mixture_.mass();
        energy += released_heat_ * fuel_mass * (burnt - burnt_);
        burnt_ = burnt;
        settle(fired_, fired_composition_, angle, energy / capacity, burnt);
        cycle_.peak_pressure = std::max(cycle_.peak_pressure, fired_.pressure);
        cycle_.peak_temperature = std::max(cycle_.peak_temperature, fired_.temperature);
    }

    /// x at the end of a degree of the heat release, by Wiebe's law.
    double burnt_share(int angle) const {
        const double progress = std::min((angle - in_.burn_start()) / in_.burn_duration, 1.0);
        return 1 - std::pow(1 - std::pow(progress, in_.burn_rise), in_.burn_decay);
    }

    /// Completes a zone's step from its new temperature, and records it as the cycle's state; `composition` is the
    /// zone's own.
    void settle(Zone& zone, ZoneComposition& composition, int angle, double temperature, double burnt) {
        if (!(contents_.mass > 0 && temperature > 0)) {
            throw Failure("Расчет цикла расходится: на угле " + std::to_string(angle) +
                          " град масса или температура заряда падает до нуля; проверьте исходные данные");
        }
        gas_ = mixture_properties(mixture_, composition.at(mixture_, burnt), temperature);
        GasState& state = cycle_.states[angle];
        state.temperature = temperature;
        state.pressure = contents_.mass * gas_.constant * temperature / state.volume;
        zone = {state, gas_.cv(), gas_.cv() - zone.cv};
    }

    void note_intake_end() {
        const double supply_pressure = mpa_to_pa(std::max(in_.ambient_pressure, in_.intake_pressure));
        cycle_.intake_loss = (supply_pressure - motored_.pressure) / 1000;
        cycle_.intake_end_pressure = pa_to_mpa(motored_.pressure);
        cycle_.intake_end_temperature = motored_.temperature;
    }

    void note_trapped_charge() {
        const Gas burnt_gas = mixture_properties(mixture_, 1, in_.residual_temperature);
        cycle_.trapped_mass = contents_.mass;
        cycle_.residual_gas = (contents_.mass / contents_.fresh - 1) * burnt_gas.constant / fresh_gas_.constant;

        Mixture air = mixture_;
        air.excess_air = 100;  // so lean that it is all but pure air
        const double air_density = mixture_properties(air, 0, in_.ambient_temperature)
                                       .density(mpa_to_pa(in_.ambient_pressure), in_.ambient_temperature);
        const double air_mass = contents_.fresh * mixture_.air() / mixture_.mass();
        cycle_.volumetric_efficiency = air_mass / (in_.swept_volume() * air_density);
    }

    /// The fired zone starts with the pressure and temperature of one degree earlier.
    void ignite(const GasState& before) {
        fired_ = motored_;
        fired_.pressure = before.pressure;
        fired_.temperature = before.temperature;
        burnt_ = 0;
        cycle_.compression_exponent = gas_.exponent;
    }

    void open_exhaust() {
        motored_ = fired_;
        contents_.fresh = 0;
        cycle_.expansion_exponent = gas_.exponent;
    }

    const ThermalInput& in_;
    const Mixture mixture_;
    const double released_heat_;  ///< J per kg of fuel
    const Gas fresh_gas_;
    const double fresh_enthalpy_;  ///< of the charge in the intake pipe, J/kg
    const GasExchange exchange_;
    const WallHeat wall_heat_;
    const double closed_velocity_;    ///< of the motored gas, m/s, with both valves closed
    const double exchange_velocity_;  ///< with a valve open
    const double intake_pressure_;    ///< Pa
    const double burn_start_;         ///< crank angle, degrees
    /// The whole degrees at which the intake closes, the fired zone starts and the exhaust opens. The intake closes and
    /// the exhaust opens at positive angles, so a whole angle lies after either event when it lies after its degree.
    const int intake_closing_, ignition_, exhaust_opening_;

    /// x of each degree of the heat release, from the first one.
    std::vector<double> burnt_shares_;
    int first_burning_ = 0;

    Cycle& cycle_;
    Contents contents_{};
    Gas gas_{};  ///< of the zone that was settled last
    Zone motored_{};
    Zone fired_{};
    ZoneComposition motored_composition_;
    ZoneComposition fired_composition_;
    double burnt_ = 0;  ///< x, the share of the fuel burnt so far
};

}  // namespace

Curve Cycle::pressure_curve() const& {
    Curve curve;
    for (int angle = 0; angle < cycle_degrees; ++angle) curve[angle] = pa_to_mpa(states[angle].pressure);
    return curve;
}

Curve Cycle::pressure_curve() && {
    const Curve curve = std::as_const(*this).pressure_curve();
    states = std::vector<GasState>();
    return curve;
}

Cycle simulate_cycle(const ThermalInput& in, const Stoichiometry& stoichiometry) {
    constexpr int most_repeats = 10;
    Cycle cycle{};
    Simulation simulation(in, stoichiometry, cycle);
    for (int repeat = 0; repeat <= most_repeats; ++repeat) {
        if (simulation.run_cycle()) break;
    }
    return cycle;
}

}  // namespace enginecalc::process
