// make_diagrams SOURCE: writes the diagram file. The head of the source explains its form.
#include "apps/plotex/diagram_file.hpp"
#include "kit/screen/program.hpp"
#include "platform/code_page.hpp"
#include "platform/text.hpp"

namespace enginecalc::plotex {
namespace {

using Fields = std::vector<std::string_view>;

MyDiagram new_diagram(int number, const Fields& fields) {
    const std::string name = to_font_codes(fields.at(1));
    return {.Number = number,
            .Name = name,
            .FieldColor = Colour::white,
            .TopHeader = name,
            .BotHeader = to_font_codes(fields.at(2)),
            .Color = {Colour::black, Colour::blue, Colour::red, Colour::green, Colour::magenta}};
}

void add_label_line(MyFreeString& label, std::string_view text, int colour) {
    // Clear of the numbers above an X label, and of the field's edge above the topmost Y labels.
    constexpr int first_line_y = 2;
    const int y = label.FreeChar.empty() ? first_line_y : label.FreeChar.back().y + label.FreeChar.back().height();
    for (int x = 0; char code : to_font_codes(text)) {
        label.FreeChar.push_back({.ch = code, .color = colour, .x = x, .y = y});
        x += label.FreeChar.back().size;
    }
}

/// Marked as found, since the dialog "Данные" shows only such names.
Series series_named(std::string_view name, int axis) {
    return {.VariableName = std::string(name), .WhichAxe = axis, .IsData = true};
}

void set_x(MyDiagram& diagram, const Fields& fields) {
    diagram.series[0] = series_named(fields.at(1), 0);
    add_label_line(diagram.Metka[0], fields.at(2), 0);
    diagram.axes[0].Scale = fields.back() == "angles";
}

/// A curve that is the first on its axis takes that axis's index, and so its colour.
void add_y(MyDiagram& diagram, const Fields& fields) {
    const int axis = parse_integer(fields.at(3)).value();
    int index = axis;
    while (!diagram.series.at(index).VariableName.empty()) ++index;
    diagram.series[index] = series_named(fields[1], axis);
    add_label_line(diagram.Metka[axis], fields[2], index);
    if (fields.size() > 4) {
        const auto span = split_words(fields[4]);
        diagram.axes[axis].MinPer = parse_integer(span.at(0)).value();
        diagram.axes[axis].MaxPer = parse_integer(span.at(1)).value();
    }
}

int make_diagrams(const Arguments& arguments) {
    const std::string source = read_required_file(arguments.at(0));
    std::vector<MyDiagram> diagrams;
    for (std::string_view line : split_lines(source)) {
        if (trimmed(line).empty() || line.starts_with('#')) continue;
        const Fields fields = split_fields(line, '|');
        if (fields[0] == "diagram") {
            diagrams.push_back(new_diagram(static_cast<int>(diagrams.size()) + 1, fields));
        } else {
            (fields[0] == "x" ? set_x : add_y)(diagrams.at(diagrams.size() - 1), fields);
        }
    }

    std::string records;
    for (const MyDiagram& diagram : diagrams) records += encode_diagram(diagram);
    replace_file(diagram_file, records);
    return 0;
}

}  // namespace
}  // namespace enginecalc::plotex

int main(int argc, char** argv) {
    return enginecalc::run_program(argc, argv, "make_diagrams SOURCE", enginecalc::plotex::make_diagrams);
}
