#pragma once

#include "calc/frame/report.hpp"

namespace enginecalc::systems {

/// The columns of every table of the lubrication and cooling systems.
inline const Report::Columns label_and_value{55, 11};

}  // namespace enginecalc::systems
