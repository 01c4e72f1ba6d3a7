// The dialogs with fields to fill in.
#include <cmath>

#include "apps/plotex/dialogs/dialogs.hpp"
#include "apps/plotex/widgets/fields.hpp"
#include "apps/plotex/widgets/window.hpp"
#include "platform/format.hpp"
#include "platform/text.hpp"

namespace enginecalc::plotex {
namespace {

// In characters. It limits both what the user may type and what FloatToString puts into a field.
constexpr std::size_t longest_number = 10;

/// "X " or "Y1" to "Y4".
std::string axis_name(int axis) {
    // The blank makes X as wide as "Y1", so captions that contain a name line up. SetSingleOs
    // trims it off.
    return axis == 0 ? "X " : format("Y%d", axis);
}

MyEdit& add_field(MyWindow& window, Place place, int topic, std::string text, std::size_t longest) {
    return window.add<MyEdit>({topic}, place, std::move(text), longest);
}

/// Adds "Запись" and "Отмена", whose help topics follow one another.
std::pair<MyKey*, MyKey*> add_closing_keys(MyWindow& window, Place accept, Place cancel, int topic) {
    return {&window.add_key(accept, "Запись"_cp, {topic, MyWindow::accepted}),
            &window.add_key(cancel, "Отмена"_cp, {topic + 1, MyWindow::cancelled})};
}

std::string FloatToString(double value) {
    const double size = std::abs(value);
    const std::string text = size > 1000    ? format("%.0f", value)
                             : size > 1     ? format("%.2f", value)
                             : size > 0.001 ? format("%.3f", value)
                                            : format("%.6f", value);
    // 12345678901 has eleven digits and turns into "1.23e+10". Even a negative value with a
    // three-digit exponent, such as "-1.23e+100", just fills the ten characters.
    return text.size() <= longest_number ? text : format("%.3g", value);
}

/// An empty field lets the limit follow the data.
void take_limit(const MyEdit& field, bool& is_fixed, double& limit) {
    // With an empty field the limit keeps its old number and only the flag is cleared.
    is_fixed = !field.text().empty();
    if (is_fixed) limit = leading_number(field.text());
}

}  // namespace

void SetNotes(Desk& desk) {
    MyDiagram& diagram = desk.Diag;
    MyWindow window(desk, "Надпись"_cp, 23);
    window.add_text({150, 480, 80}, "Название:"_cp);
    window.add_text({150, 480, 140}, "Надрисуночная надпись:"_cp);
    window.add_text({150, 480, 200}, "Подрисуночная надпись:"_cp);
    auto& name = add_field(window, {150, 480, 110}, 24, diagram.Name, longest_caption);
    auto& above = add_field(window, {150, 480, 170}, 25, diagram.TopHeader, longest_caption);
    auto& below = add_field(window, {150, 480, 230}, 26, diagram.BotHeader, longest_caption);
    const auto [accept, cancel] = add_closing_keys(window, {200, 300, 280}, {350, 450, 280}, 27);
    window.link_column({&name, &above, &below, accept});
    // The lowest field also heads a second column, which links "Отмена" to the fields beside
    // "Запись".
    window.link_column({&below, cancel});
    // The fields hold copies up to here, so leaving in another way changes nothing in the diagram.
    if (window.run() != MyWindow::accepted) return;

    diagram.Name = name.text();
    diagram.TopHeader = above.text();
    diagram.BotHeader = below.text();
}

void SetData(Desk& desk) {
    MyWindow window(desk, "Данные"_cp, 29);
    std::vector<MyEdit*> names;
    // One entry shorter than the names, since X has no axis to choose: axes[0] belongs to series
    // 1.
    std::vector<MyEdit*> axes;
    // The help topics follow the order of creation: 30 for the X name, then a name and an axis for
    // each Y series, 31 and 32 up to 37 and 38. The closing keys go on with 39 and 40, so an added
    // field shifts them.
    for (int index = 0, topic = 30; const Series& series : desk.Diag.series) {
        const int top = 80 + 30 * index;
        window.add_text({150, 300, top}, format("Параметр оси %s:", axis_name(index)));
        // A name that the last drawing did not find is shown empty.
        const std::string name = series.IsData ? series.VariableName : "";
        names.push_back(&add_field(window, {310, 370, top}, topic++, name, longest_variable_name));
        // The index advances in this test, so the skipped X row counts too. Below this line it
        // already means the next series.
        if (index++ == 0) continue;
        window.add_text({390, 420, top}, "Ось:"_cp);
        axes.push_back(&add_field(window, {430, 450, top}, topic++, std::to_string(series.WhichAxe), 1));
    }
    const auto [accept, cancel] = add_closing_keys(window, {200, 300, 240}, {320, 420, 240}, 39);
    // The entries are written out for one X and four Y series; another axis_count needs these two
    // lists changed as well.
    window.link_column({names[0], names[1], names[2], names[3], names[4], accept});
    window.link_column({axes[0], axes[1], axes[2], axes[3], cancel});
    if (window.run() != MyWindow::accepted) return;

    for (int index = 0; index < axis_count; ++index) {
        // The text is stored as it stands in the field, so a name that was shown empty is dropped
        // unless the user types it again.
        desk.Diag.series[index].VariableName = names[index]->text();
        if (index > 0) desk.Diag.series[index].WhichAxe = leading_integer(axes[index - 1]->text());
    }
}

void SetSingleOs(Desk& desk, int index) {
    Axis& axis = desk.Diag.axes[index];
    // Without the trimming the title for X would end in a blank.
    const std::string title = format("Ось %s", trimmed(axis_name(index)));
    MyWindow window(desk, title, 48);
    window.add_text({250, 370, 80}, "Min (параметр):"_cp);
    window.add_text({250, 370, 110}, "Max (параметр):"_cp);
    window.add_text({250, 370, 140}, "Min (ось %):"_cp);
    window.add_text({250, 370, 170}, "Max (ось %):"_cp);
    window.add_text({250, 370, 200}, "Спец. масштаб:"_cp);
    // A limit that follows the data is shown as an empty field, which is what take_limit reads
    // back as not fixed. Accepting an untouched empty field therefore keeps the limit free.
    auto& low = add_field(window, {380, 460, 80}, 49, axis.IsMin ? FloatToString(axis.Min) : "", longest_number);
    auto& high = add_field(window, {380, 460, 110}, 50, axis.IsMax ? FloatToString(axis.Max) : "", longest_number);
    auto& begin = add_field(window, {380, 460, 140}, 51, std::to_string(axis.MinPer), longest_number);
    auto& end = add_field(window, {380, 460, 170}, 52, std::to_string(axis.MaxPer), longest_number);
    // The field holds a single character and shows any nonzero scale as "1". Accepting it
    // untouched turns a stored 7 into 1.
    auto& scale = add_field(window, {400, 440, 200}, 53, axis.Scale != 0 ? "1" : "0", 1);
    const auto [accept, cancel] = add_closing_keys(window, {250, 460, 235}, {250, 460, 265}, 54);
    window.link_column({&low, &high, &begin, &end, &scale, accept, cancel});
    if (window.run() != MyWindow::accepted) return;

    take_limit(low, axis.IsMin, axis.Min);
    take_limit(high, axis.IsMax, axis.Max);
    // Percentages are held to 0 to 100, so "150" is stored as 100.
    axis.MinPer = std::clamp(leading_integer(begin.text()), 0, 100);
    axis.MaxPer = std::clamp(leading_integer(end.text()), 0, 100);
    axis.Scale = leading_integer(scale.text());
}

void SetMetka(Desk& desk) {
    MyWindow window(desk, "Метка"_cp, 72);
    std::vector<MyObject*> column;
    for (int axis = 0; axis < axis_count; ++axis) {
        // The step of 70 is ten more than label_height. The fifth label starts at 360, and the key
        // below takes the next step, 430.
        const int top = 80 + 70 * axis;
        window.add_text({150, 270, top + 20}, format("Метка оси %s:", axis_name(axis)));
        column.push_back(&window.add<MyFEdit>({73}, Point{280, top}, axis));
    }
    column.push_back(&window.add_key({150, 360, 430}, "Отмена"_cp, {74, MyWindow::cancelled}));
    window.link_column(column);
    // The result is not needed: the labels have been changed by now, and "Отмена" only closes the
    // window without taking anything back.
    window.run();
}

}  // namespace enginecalc::plotex
