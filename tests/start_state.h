// The flow state the program starts with (50 mm, 1 mm²/s, 100 m, no loss coefficients, class 3,
// 1 m/s and its flow), optionally with another diameter. Shared by tests and benchmarks.
#pragma once

#include "hydraulics/flow_model.h"

inline hydraulics::FlowState StartState(float diameter = 50)
{
    hydraulics::FlowState s;
    s.diameter = diameter;
    s.viscosity = 1;
    s.pipeLength = 100;
    s.zetaSum = 0;
    s.velocity = 1;
    s.roughnessClass = 3;
    s.flow = static_cast<float>(hydraulics::FlowFromVelocity(s, 1));
    return s;
}
