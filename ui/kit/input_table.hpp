// The tables of input data that a shell lays out in the screen's shared memory, and then prints by starting
//
//     print\dataprint.exe 2 print\dataprint.cfg LIST CURRENT_TABLE
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace enginecalc {

/// The address 16 · segment + offset of the shared memory; 0000:0000 points to nothing.
struct FarPointer {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;

    std::size_t address() const { return std::size_t{segment} * 16 + offset; }
    bool is_null() const { return address() == 0; }
};

/// As a command line holds it: "1234:0010".
std::string far_pointer_text(FarPointer pointer);
std::optional<FarPointer> parse_far_pointer(std::string_view text);

/// Each layout is named after the keyword that stands for it in the record.
enum class TableLayout {
    vvod,   ///< a name and a value on each row
    vv20,   ///< two columns of values
    v2000,  ///< the same, but left out when all tables are printed
    v1000,  ///< one list, printed four values to a line from element 1 on
    v4000,  ///< four columns of values
    unknown,
};

int column_count(TableLayout layout);

/// How many characters of a value the layouts with columns print.
int cell_width(TableLayout layout);

/// All texts are in the code page.
struct InputTable {
    TableLayout layout = TableLayout::vvod;
    std::string table_title;
    std::vector<std::string> row_names;               ///< `vvod`: one for each row; otherwise the header of each column
    std::vector<std::string> values;                  ///< column after column
    std::vector<std::optional<std::string>> entered;  ///< what the user typed in place of each value
    std::vector<bool> marks;                          ///< the rows that the user marked for printing

    int column_length() const { return static_cast<int>(values.size()) / column_count(layout); }

    friend bool operator==(const InputTable&, const InputTable&) = default;
};

// Reading. An address, count or text that does not fit the memory is a `Failure`; a null text reads as empty.

/// The result has an `entered` for every value. Of a table with an unknown layout nothing more is read.
InputTable read_input_table(std::span<const char> memory, FarPointer record);

/// The records of a list that ends with a null pointer.
std::vector<FarPointer> read_table_list(std::span<const char> memory, FarPointer list);

/// Ends each header of a table with two or four columns after its first ')', in the memory itself.
void cut_column_headers(std::span<char> memory, FarPointer record);

/// Lays tables out one after another from the start of the memory. A `Failure` when that is full.
class InputTableWriter {
public:
    explicit InputTableWriter(std::span<char> memory) : memory_(memory) {}

    /// `entered` and `marks` may be shorter than the table, or empty.
    FarPointer add_table(const InputTable& table);
    FarPointer add_list(std::span<const FarPointer> pointers);

private:
    FarPointer add_bytes(std::string_view bytes);
    FarPointer add_texts(std::span<const std::string> texts);

    std::span<char> memory_;
    std::size_t next_address_ = 16;  ///< clear of the null pointer
};

}  // namespace enginecalc
