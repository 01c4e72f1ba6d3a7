/*
 * Sets up the shared bearing check for the main journal. The check itself is in `check_bearing`;
 * this code supplies only a constant description, with the identifiers of the journal's sizes, the
 * family of its loads and the texts to show.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/bearing_program.hpp"

namespace enginecalc::systems {
namespace {

// Designated initializers must follow the order in which `BearingLabels` declares its members. The
// units are part of the texts, so they have to agree with the values shown: kN, mm and MPa.
constexpr BearingLabels labels{
    .title = "Расчет минимального масляного слоя коренного подшипника"_cp,
    .mean_load = " Средняя сила на коренной шейке____________ Rкшср [кН]"_cp,
    .loop_load = " Средняя сила в петле мах.нагрузок________ Rкш'ср [кН]"_cp,
    .peak_load = " Максимальная сила на коренной шейке______ Rкшмах [кН]"_cp,
    .diameter = " Диаметр на коренной шейке___________________ dкш [мм]"_cp,
    .journal_length = " Длина коренной шейки________________________ lкш [мм]"_cp,
    .shell_length = " Длина опорной части вкладыша________________ lкп [мм]"_cp,
    .mean_pressure = " Среднее удельное давление на коренной шейке Кср [МПа]"_cp,
    .loop_pressure = " Среднее удельное давление на к.ш. в петле_ Кср' [МПа]"_cp,
    .peak_pressure = " Максимальное удельное давление на к.ш.____ Кмах [МПа]"_cp,
};

constexpr BearingKind main_journal{
    .series = 1,
    .load_family = "RKS",
    .diameter = "HB0003",
    .journal_length = "HB0002",
    .labels = labels,
};

void mainbearing(Run& run) {
    check_bearing(run, main_journal);
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("mainbearing", enginecalc::systems::mainbearing, argc, argv);
}
