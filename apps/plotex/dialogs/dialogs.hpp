// The dialogs that edit the current diagram. Their fields work on copies, which the key "Запись" takes over.
#pragma once

#include "apps/plotex/desk.hpp"

namespace enginecalc::plotex {

/// Leads to all the others, and saves the diagram.
void DiagramMenu(Desk& desk);

/// Browses the diagram file and loads a diagram; one that the file lacks is new.
void SetDiagram(Desk& desk);
/// Name and captions.
void SetNotes(Desk& desk);
/// The series and their axes.
void SetData(Desk& desk);
/// An axis's limits, span and steps.
void SetSingleOs(Desk& desk, int axis);
/// The free labels, which are changed at once.
void SetMetka(Desk& desk);
/// One of the sixteen colours, unless the user cancels.
std::optional<Colour> GetColor(Desk& desk);

}  // namespace enginecalc::plotex
