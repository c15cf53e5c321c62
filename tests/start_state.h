// The flow state the program starts with (50 mm, 1 mm²/s, 100 m, no loss coefficients, class 3,
// 1 m/s and its flow), optionally with another diameter. Shared by tests and benchmarks.
#pragma once

#include "hydraulics/flow_model.h"

inline hydraulics::FlowState StartState(float diameter = 50)
{
    hydraulics::FlowState s;
    s.Diameter = diameter;
    s.Viscosity = 1;
    s.PipeLength = 100;
    s.ZetaSum = 0;
    s.Velocity = 1;
    s.RoughnessClass = 3;
    s.Flow = static_cast<float>(hydraulics::FlowFromVelocity(s, 1));
    return s;
}
