// The dialogs that pick one of many.
#include "apps/plotex/dialogs/dialogs.hpp"
#include "apps/plotex/widgets/window.hpp"
#include "platform/code_page.hpp"

namespace enginecalc::plotex {

// Browsing reads into a separate diagram, so desk.Diag keeps its contents until "Загрузка" reads
// the chosen number into it.
void SetDiagram(Desk& desk) {
    // The key that ends the dialog has the lowest of the three results, so the loop below can tell
    // the browsing keys by being above it.
    enum Result { load = MyWindow::accepted, next, previous };
    int number = desk.Diag.Number;

    MyWindow window(desk, "Диаграмма"_cp, 18);
    auto& plus = window.add_key({240, 290, 80}, "+", {19, next, character_key('+')});
    auto& minus = window.add_key({240, 290, 110}, "-", {20, previous, character_key('-')});
    window.add_text({150, 230, 80}, "Номер:"_cp);
    auto& number_text = window.add<MyText>({}, Place{160, 210, 110}, std::to_string(number), Colour::cyan);
    auto& name_text = window.add<MyText>({}, Place{150, 470, 180}, desk.Diag.Name, Colour::cyan);
    window.add_text({150, 230, 150}, "Название:"_cp);
    window.link_column({&plus, &minus, &window.add_key({190, 290, 220}, "Загрузка"_cp, {21, load})});
    window.add_key({320, 420, 220}, "Отмена"_cp, {22, MyWindow::cancelled});

    // The number moves on before the read, so the window shows the new number even when the read
    // brings a complaint.
    const auto browse = [&](int to) {
        MyDiagram shown;
        Message(desk, ReadDiagram(shown, number = to));
        number_text.set_text(std::to_string(number));
        name_text.set_text(shown.Name);
    };
    const auto act = [&](int result) {
        if (result == load) Message(desk, ReadDiagram(desk.Diag, number));
        // Browsing stays within 1 to largest_diagram_number. From number 0, "+" leads to 1 and "-"
        // does nothing.
        if (result == next && number < largest_diagram_number) browse(number + 1);
        if (result == previous && number > 1) browse(number - 1);
    };
    // "+" and "-" run the window again, while loading and cancelling end the loop.
    while (window.run(act) > load) {
    }
}

std::optional<Colour> GetColor(Desk& desk) {
    constexpr int per_row = 4;
    MyWindow window(desk, "Цвет"_cp, 66);
    std::vector<MyObject*> columns[per_row];
    for (int number = 0; number < colour_count; ++number) {
        // Rows fill from left to right: number 6 falls in column 2 of row 1, with its corner at
        // 430, 130.
        const Point corner{330 + 50 * (number % per_row), 80 + 50 * (number / per_row)};
        auto& swatch = window.add<MyColor>({67, MyWindow::accepted + number}, corner, colour_number(number));
        columns[number % per_row].push_back(&swatch);
    }
    auto& cancel = window.add_key({330, 520, 280}, "Отмена"_cp, {68, MyWindow::cancelled});
    for (auto& column : columns) {
        // The one cancel key closes each of the four columns, so it is linked below every swatch
        // column.
        column.push_back(&cancel);
        window.link_column(column);
    }

    const int result = window.run();
    if (result < MyWindow::accepted) return std::nullopt;
    // The swatches' results count up from accepted, so taking it off gives back the colour number.
    return colour_number(result - MyWindow::accepted);
}

}  // namespace enginecalc::plotex
