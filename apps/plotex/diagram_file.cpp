#include "apps/plotex/diagram_file.hpp"

#include <cmath>

#include "platform/bytes.hpp"
#include "platform/code_page.hpp"
#include "platform/file.hpp"

namespace enginecalc::plotex {
namespace {

constexpr std::string_view wrong_number = "Неверный номер диаграммы."_cp;
constexpr std::string_view cannot_open = "Ошибка открытия файла конфигурации."_cp;
constexpr std::string_view cannot_write = "Ошибка записи файла конфигурации."_cp;

struct Encoder {
    std::string bytes;

    void byte(int value) { append_bytes(bytes, static_cast<std::uint8_t>(value)); }
    void word(int value) { append_bytes(bytes, static_cast<std::int16_t>(value)); }
    void real(double value) { append_bytes(bytes, value); }
    void colour(Colour value) { word(static_cast<int>(value)); }

    void text(std::string value, std::size_t longest) {
        value.resize(longest, '\0');
        (bytes += value) += '\0';
    }

    void label(const MyFreeString& value) {
        auto characters = value.FreeChar;
        characters.resize(MyFreeString::capacity);
        for (const auto& [ch, size, color, x, y] : characters) {
            text({ch}, 1);
            for (int field : {size, color, x, y}) word(field);
        }
        // The text cell of the standard screen, which no reader needs, and the number of characters in use.
        for (int field : {8, 19, static_cast<int>(value.FreeChar.size())}) word(field);
    }
};

struct Decoder {
    ByteReader reader;

    int next_word() { return reader.take<std::int16_t>(); }

    void byte(auto& value) { value = reader.take<std::uint8_t>(); }
    void word(int& value) { value = next_word(); }
    void colour(Colour& value) { value = colour_number(next_word()); }

    void real(double& value) {
        value = reader.take<double>();
        if (!std::isfinite(value)) value = 0;
    }

    void text(std::string& value, std::size_t longest) {
        const std::string_view stored = reader.take_bytes(longest + 1).substr(0, longest);
        value = stored.substr(0, stored.find('\0'));
    }

    void label(MyFreeString& value) {
        value.FreeChar.resize(MyFreeString::capacity);
        for (MyFreeChar& character : value.FreeChar) {
            character.ch = reader.take_bytes(2).front();
            for (int* field : {&character.size, &character.color, &character.x, &character.y}) word(*field);
            character.color = std::clamp(character.color, 0, axis_count - 1);
            character.Resize(0);
        }
        reader.take_bytes(2 * sizeof(std::int16_t));
        value.FreeChar.resize(std::clamp<int>(next_word(), 0, MyFreeString::capacity));
    }
};

/// The layout of a record, for both directions.
void transfer(auto& io, auto& diagram) {
    io.word(diagram.Number);
    io.text(diagram.Name, longest_caption);
    io.colour(diagram.FieldColor);
    io.text(diagram.TopHeader, longest_caption);
    io.colour(diagram.TopHeaderColor);
    io.text(diagram.BotHeader, longest_caption);
    io.colour(diagram.BotHeaderColor);
    for (auto& series : diagram.series) io.byte(series.IsData);
    for (auto& series : diagram.series) io.text(series.VariableName, longest_variable_name);
    for (auto& series : diagram.series) io.byte(series.WhichAxe);
    for (auto& colour : diagram.Color) io.colour(colour);
    for (auto& axis : diagram.axes) io.byte(axis.IsMin);
    for (auto& axis : diagram.axes) io.real(axis.Min);
    for (auto& axis : diagram.axes) io.word(axis.MinPer);
    for (auto& axis : diagram.axes) io.byte(axis.IsMax);
    for (auto& axis : diagram.axes) io.real(axis.Max);
    for (auto& axis : diagram.axes) io.word(axis.MaxPer);
    for (auto& axis : diagram.axes) io.byte(axis.Scale);
    for (auto& axis : diagram.axes) io.real(axis.Step);
    for (auto& series : diagram.series) io.real(series.SMin);
    for (auto& series : diagram.series) io.real(series.SMax);
    for (auto& axis : diagram.axes) io.word(axis.First);
    for (auto& axis : diagram.axes) io.word(axis.Last);
    for (auto& axis : diagram.axes) io.real(axis.Delta);
    for (auto* area : {&diagram.field, &diagram.margins}) {
        for (auto* edge : {&area->sx, &area->ex, &area->sy, &area->ey}) io.word(*edge);
    }
    for (auto& label : diagram.Metka) io.label(label);
}

/// The offset of the first record of this number; without one, the end of the last whole record.
std::size_t offset_of(std::string_view file, int number) {
    std::size_t offset = 0;
    while (offset + record_size <= file.size() && ByteReader(file.substr(offset)).take<std::int16_t>() != number) {
        offset += record_size;
    }
    return offset;
}

bool is_valid_number(int number) {
    return number > 0 && number <= largest_diagram_number;
}

}  // namespace

std::string encode_diagram(const MyDiagram& diagram) {
    Encoder encoder;
    transfer(encoder, diagram);
    return encoder.bytes;
}

MyDiagram decode_diagram(std::string_view record) {
    MyDiagram diagram;
    Decoder decoder{ByteReader(record)};
    transfer(decoder, diagram);
    diagram.correct_axis_choices();
    return diagram;
}

Complaint ReadDiagram(MyDiagram& diagram, int number) {
    if (!is_valid_number(number)) return wrong_number;
    diagram.Number = number;
    const auto file = read_file(diagram_file);
    if (!file) return cannot_open;

    if (const std::size_t offset = offset_of(*file, number); offset + record_size <= file->size()) {
        diagram = decode_diagram(std::string_view(*file).substr(offset, record_size));
    } else {
        diagram.ClearDiagram();
        diagram.Number = number;
    }
    return std::nullopt;
}

Complaint WriteDiagram(const MyDiagram& diagram) {
    if (!is_valid_number(diagram.Number)) return wrong_number;
    auto file = file_exists(diagram_file) ? read_file(diagram_file) : std::string();
    if (!file) return cannot_open;

    file->replace(offset_of(*file, diagram.Number), record_size, encode_diagram(diagram));
    return try_replace_file(diagram_file, *file) ? Complaint() : cannot_write;
}

}  // namespace enginecalc::plotex
