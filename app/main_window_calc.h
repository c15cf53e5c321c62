// The main window's pure logic, the rules its inputs are judged by: the lower bounds of diameter, flow
// and viscosity, which input holds the first value at fault, and the flow as the flow box gives it back once
// the readout has rewritten it. Also the reading of a number handed over from a side dialog.
#pragma once

#include "hydraulics/flow_model.h"
#include "hydraulics/flow_unit.h"

#include <QString>

#include <optional>

namespace inputs {

// Lower bounds, compared against the stored 32-bit values in full precision.
constexpr double MinDiameter = 5;    // mm
constexpr double MinFlow = 0.005;    // m³/h
constexpr double MinViscosity = 0.1; // mm²/s

enum class InputFault { None, Diameter, Flow, Viscosity };

// The first value at fault, in the order diameter, flow, viscosity: below its bound, or for the flow
// also one that the flow box would show in the unit in force as a number below the bound (0,005001 m³/h
// shows as 0,005, whose 32-bit value lies below it).
InputFault FirstFault(const hydraulics::FlowState& state, hydraulics::FlowUnit unit);

// The flow (m³/h) that the next exit reads from the flow box after the readout has written `flowM3h`
// into it in the unit shown: the readout's digits read back and stored as a 32-bit float. A readout
// that shows no number gives 0 for a flow that is no number and the flow itself otherwise.
float FlowReadBack(float flowM3h, hydraulics::FlowUnit unit);

// True when the flow box can show the flow in the unit shown without it reading back below the bound.
bool FlowIsReadable(float flowM3h, hydraulics::FlowUnit unit);

// A number handed over as text: its value when the text is a finite number that a 32-bit float holds
// and that is greater than 0; nothing for "0", "---", an empty text or anything else.
std::optional<float> PositiveNumber(const QString& text);

} // namespace inputs
