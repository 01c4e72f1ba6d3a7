// The diagram file: records of 2027 bytes, in the order in which they were first saved.
#pragma once

#include <cstdint>
#include <optional>

#include "apps/plotex/diagram.hpp"

namespace enginecalc::plotex {

inline constexpr std::string_view diagram_file = "graph\\plotex.cfg";
inline constexpr std::size_t record_size = 2027;
inline constexpr int largest_diagram_number = INT16_MAX;

std::string encode_diagram(const MyDiagram& diagram);

/// From `record_size` bytes. Whatever they hold, every count, index, size and colour comes out within its range.
MyDiagram decode_diagram(std::string_view record);

/// A message for the user, in the code page; nothing after a success.
using Complaint = std::optional<std::string_view>;

/// A number that the file lacks gives a cleared diagram of that number.
[[nodiscard]] Complaint ReadDiagram(MyDiagram& diagram, int number);

/// The file is replaced whole, so a failure damages no diagram.
[[nodiscard]] Complaint WriteDiagram(const MyDiagram& diagram);

}  // namespace enginecalc::plotex
