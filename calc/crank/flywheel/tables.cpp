/*
 * Prints the flywheel's inputs in a box of their own and the speed variation in a second one that
 * is filled regime by regime. That second box is opened with the flywheel's size, takes one block
 * of rows for each call of `report_rotation`, and is closed by the caller. Rows added before it is
 * opened or after it is closed would fall outside the frame.
 */
#include "calc/crank/flywheel/tables.hpp"

#include "calc/crank/shared_tables.hpp"
#include "calc/frame/units.hpp"

namespace enginecalc::crank {

void report_flywheel_inputs(Report& report, Layout layout, const FlywheelInput& in) {
    open_box(report, "│                  Расчет маховика , исходные данные                │");
    report.line("│Тип компоновки двигателя ......................... [-] │  %6s │", layout_name(layout));
    report.line("│Число цилиндров двигателя ...................... i [-] │       %3d │", layout.cylinders);
    report.line("│Частота вращения коленчатого вала ......... nн [1/мин] │    %6.1f │", in.rated_speed);
    report.line("│Неравномерность хода на режиме nн .............. | [-] │   %7.5f │", in.non_uniformity);
    // The share is held and printed in per cent, so 80 means four fifths of the engine's inertia.
    report.line("│Доля момента инерции моховика в Jo ............. r [ ] │    %6.1f │", in.flywheel_share);
    report.line("│Диаметр маховика ............................. Dм [мм] │    %6.1f │", in.diameter);
    close_box(report);
}

// Leaves the box open on purpose: the caller must follow it with `close_box` once the last regime
// is printed, even if there was none.
void open_rotation_box(Report& report, const FlywheelSize& size) {
    open_box(report, "│                   Расчет неравнометрости хода                     │");
    report.line("│ Момент инерции маховика ................... Jм [кг/м] │   %7.3f │", size.flywheel_inertia);
    report.line("│ Масса маховика .............................. Mм [кг] │   %7.3f │", size.mass);
}

void report_rotation(Report& report, const FlywheelInput& in, double speed, const Rotation& rotation) {
    report.line("│ Частота вращения .......................... n [1/мин] │    %6.1f │", speed);
    report.line("│ Угловая скорость(средняя) ................... W [1/с] │  %8.4f │", angular_speed(speed));
    // This mean is that of the integrated curve. It may differ from the row above, because the
    // integration sets the given speed at the torque's peak and not as the cycle's average.
    report.line("│ Угловая скорость(средняя уточненная) ....... W' [1/с] │  %8.4f │", rotation.mean);
    report.line("│ Угловая скорость(максимальная) .............. W [1/с] │  %8.4f │", rotation.extremes.max);
    report.line("│ Угловая скорость(минимальная) ............... W [1/с] │  %8.4f │", rotation.extremes.min);
    report.line("│ Неравномерность хода .......................... | [-] │   %7.5f │", rotation.non_uniformity);
    // Taken from the nominal speed, not from the integrated curve: a 300 mm rim at 3000 1/min
    // gives 314.16 · 0.15 = 47.1 m/s.
    report.line("│ Оружная скорость ......................... Vокр [м/с] │     %5.1f │", rim_speed(in, speed));
}

}  // namespace enginecalc::crank
