/*
 * Runs the bearing check for the crank pin as a program of its own. The procedure is
 * check_bearing, shared through bearing_program.hpp; this code supplies only what is particular to
 * the crank pin, namely its labels and identifiers.
 */
#include "calc/frame/calculation.hpp"
#include "calc/systems/bearing_program.hpp"

namespace enginecalc::systems {
namespace {

// Underscores pad every row label to 54 characters, so that the symbols and units end in one
// column. A changed label must keep that length; the title is not padded.
constexpr BearingLabels labels{
    .title = "Расчет минимального масляного слоя шатунного подшипника"_cp,
    .mean_load = " Средняя сила на шатунной шейке____________ Rшшср [кН]"_cp,
    .loop_load = " Средняя сила в петле мах.нагрузок________ Rшш'ср [кН]"_cp,
    .peak_load = " Максимальная сила на шатунной шейке______ Rшшмах [кН]"_cp,
    .diameter = " Диаметр на шатунной шейке___________________ dшш [мм]"_cp,
    .journal_length = " Длина шатунной шейки________________________ lшш [мм]"_cp,
    .shell_length = " Длина опорной части вкладыша________________ lшп [мм]"_cp,
    .mean_pressure = " Среднее удельное давление на шатунной шейке Кср [МПа]"_cp,
    .loop_pressure = " Среднее удельное давление на ш.ш. в петле_ Кср' [МПа]"_cp,
    .peak_pressure = " Максимальное удельное давление на ш.ш.____ Кмах [МПа]"_cp,
};

constexpr BearingKind crank_pin{
    .series = 0,
    .load_family = "RSS",
    .diameter = "HB0008",
    .journal_length = "HB0007",
    .labels = labels,
};

void pinbearing(Run& run) {
    check_bearing(run, crank_pin);
}

}  // namespace
}  // namespace enginecalc::systems

int main(int argc, char** argv) {
    return enginecalc::run_calculation("pinbearing", enginecalc::systems::pinbearing, argc, argv);
}
