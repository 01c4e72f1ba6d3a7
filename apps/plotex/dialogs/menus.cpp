// The dialogs that are a column of keys.
#include "apps/plotex/dialogs/dialogs.hpp"
#include "apps/plotex/widgets/window.hpp"
#include "platform/code_page.hpp"

namespace enginecalc::plotex {
namespace {

// The actions are called only while run_choices runs, so they may refer to the caller's locals.
// The captions are views, and their text must last as long.
struct Choice {
    std::string_view caption;
    std::function<void()> action;
};

/// Runs the chosen actions, each over the window, until the user leaves. "Отмена" comes last, and the keys' help topics
/// follow the window's.
void run_choices(Desk& desk, std::string_view title, int topic, Place place, const std::vector<Choice>& choices) {
    MyWindow window(desk, title, topic);
    std::vector<MyObject*> column;
    // The results count up from accepted in the order of the choices, so a result less accepted is
    // the index of its choice. The topic is raised before use: a window with topic 9 has keys from
    // 10 on.
    for (int result = MyWindow::accepted; const Choice& choice : choices) {
        column.push_back(&window.add_key(place, choice.caption, {++topic, result++}));
        // The place is this function's own copy. Seven choices from 80 put "Отмена" at 290.
        place.top += 30;
    }
    column.push_back(&window.add_key(place, "Отмена"_cp, {++topic, MyWindow::cancelled}));
    window.link_column(column);

    const auto act = [&](int result) {
        // A result below accepted belongs to no choice and would give an index before the first.
        if (result >= MyWindow::accepted) choices[result - MyWindow::accepted].action();
    };
    while (window.run(act) >= MyWindow::accepted) {
    }
}

void SetOs(Desk& desk) {
    // The index is captured by value because the returned action outlives the parameter.
    const auto axis = [&](int index) { return [&desk, index] { SetSingleOs(desk, index); }; };
    run_choices(desk, "Ось"_cp, 41, {150, 220, 80},
                {{"Ось X "_cp, axis(0)},
                 {"Ось Y1"_cp, axis(1)},
                 {"Ось Y2"_cp, axis(2)},
                 {"Ось Y3"_cp, axis(3)},
                 {"Ось Y4"_cp, axis(4)}});
}

void SetColor(Desk& desk) {
    // The parameter is a reference, so the returned action is bound to the diagram's own field and
    // changes it at once. A cancelled choice writes the old colour back.
    const auto choose = [&](Colour& colour) { return [&] { colour = GetColor(desk).value_or(colour); }; };
    MyDiagram& diagram = desk.Diag;
    // Color[0] also paints the plot's frame and the X numbers. Each of the others serves the
    // numbers of a Y axis and the curve of the series with the same index.
    run_choices(desk, "Цвет"_cp, 56, {150, 300, 80},
                {{"Фон"_cp, choose(diagram.FieldColor)},
                 {"Надрис. надпись"_cp, choose(diagram.TopHeaderColor)},
                 {"Подрис. надпись"_cp, choose(diagram.BotHeaderColor)},
                 {"Сетка"_cp, choose(diagram.Color[0])},
                 {"Ось Y1"_cp, choose(diagram.Color[1])},
                 {"Ось Y2"_cp, choose(diagram.Color[2])},
                 {"Ось Y3"_cp, choose(diagram.Color[3])},
                 {"Ось Y4"_cp, choose(diagram.Color[4])}});
}

}  // namespace

// The dialogs change only the diagram in memory; it reaches the file when "Запись" is chosen here.
// Leaving with "Отмена" keeps the changes in memory.
void DiagramMenu(Desk& desk) {
    run_choices(desk, "Меню"_cp, 9, {25, 120, 80},
                {{"Диаграмма"_cp, [&] { SetDiagram(desk); }},
                 {"Надпись"_cp, [&] { SetNotes(desk); }},
                 {"Данные"_cp, [&] { SetData(desk); }},
                 {"Ось"_cp, [&] { SetOs(desk); }},
                 {"Метка"_cp, [&] { SetMetka(desk); }},
                 {"Цвет"_cp, [&] { SetColor(desk); }},
                 {"Запись"_cp, [&] { Message(desk, WriteDiagram(desk.Diag)); }}});
}

}  // namespace enginecalc::plotex
