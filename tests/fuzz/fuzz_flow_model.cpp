// libFuzzer target: the flow model (velocity, flow, head loss, Reynolds band) and what the main window makes
// of it (hairline position, scale rows, readout texts, the flow box's texts), for any finite state. Checks:
// no NaN or infinity reaches a text and no head loss below 0 the readout; flow and velocity convert into
// each other; velocity, head loss and the hairline grow where the physics says they grow; every text reads
// back as the number it shows.
#include "app/main_window_calc.h"
#include "hydraulics/flow_model.h"
#include "hydraulics/units.h"
#include "scale/geometry.h"
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace {

using fuzz::Check;
using fuzz::Num;
using hydraulics::FlowState;

FlowState AnyState(FuzzedDataProvider& in)
{
    FlowState s;
    s.diameter = fuzz::FiniteFloat(in);
    s.viscosity = fuzz::FiniteFloat(in);
    s.pipeLength = fuzz::FiniteFloat(in);
    s.zetaSum = fuzz::FiniteFloat(in);
    s.velocity = fuzz::FiniteFloat(in);
    s.flow = fuzz::FiniteFloat(in);
    s.fullFlow = fuzz::FiniteFloat(in);
    s.roughnessClass = in.ConsumeIntegralInRange<std::uint8_t>(0, 5);
    return s;
}

QString Describe(const FlowState& s)
{
    return QStringLiteral("D=%1 nu=%2 L=%3 zeta=%4 v=%5 Q=%6 class=%7")
        .arg(Num(s.diameter), Num(s.viscosity), Num(s.pipeLength), Num(s.zetaSum), Num(s.velocity),
             Num(s.flow))
        .arg(s.roughnessClass);
}

int Severity(hydraulics::ReynoldsBand band)
{
    return static_cast<int>(band); // Trusted, Inaccurate, Unusable: worse and worse
}

// The bands are intervals around the trusted one: a Reynolds number between two others is judged no worse
// than the worse of them.
void CheckReynoldsBands(double a, double b, double c)
{
    double r[] = {a, b, c};
    std::sort(std::begin(r), std::end(r));
    const int outer =
        std::max(Severity(hydraulics::JudgeReynolds(r[0])), Severity(hydraulics::JudgeReynolds(r[2])));
    Check(Severity(hydraulics::JudgeReynolds(r[1])) <= outer, "Reynolds band of a number between two others",
          Num(r[0]) + u' ' + Num(r[1]) + u' ' + Num(r[2]));
    Check(hydraulics::JudgeReynolds(std::numeric_limits<double>::quiet_NaN()) ==
              hydraulics::ReynoldsBand::Unusable,
          "a Reynolds number that is no number is unusable");
}

void CheckFlowAndVelocity(const FlowState& s, double q1, double q2)
{
    if (!hydraulics::IsComputable(s))
        return;
    if (q1 > q2)
        std::swap(q1, q2);
    const double v1 = hydraulics::VelocityFromFlow(s, q1);
    const double v2 = hydraulics::VelocityFromFlow(s, q2);
    Check(std::isfinite(v1) && std::isfinite(v2), "velocity of a finite flow is finite", Describe(s));
    Check(v1 <= v2, "velocity grows with the flow", Describe(s) + u' ' + Num(q1) + u' ' + Num(q2));
    Check(hydraulics::FlowFromVelocity(s, v1) <= hydraulics::FlowFromVelocity(s, v2),
          "flow grows with the velocity", Describe(s));
    // A float state keeps every product in double range: the conversion back gives the flow again.
    if (std::fabs(q1) <= FLT_MAX) {
        const double back = hydraulics::FlowFromVelocity(s, v1);
        Check(std::fabs(back - q1) <= std::fabs(q1) * 1e-14, "flow from the velocity of a flow is that flow",
              Describe(s) + u' ' + Num(q1) + u' ' + Num(back));
    }
    // A wider pipe carries the same flow more slowly.
    FlowState wider = s;
    wider.diameter = std::nextafter(s.diameter, FLT_MAX) * 1.5f;
    if (std::isfinite(wider.diameter) && q1 >= 0)
        Check(hydraulics::VelocityFromFlow(wider, q1) <= v1, "velocity falls as the pipe widens",
              Describe(s));
}

double Loss(const FlowState& s, double v)
{
    return hydraulics::HeadLoss(s, v).headLoss;
}

// With no negative length or loss coefficient, the loss is a finite, non-negative number that grows with
// the velocity, the length, the loss coefficients, the roughness class and the viscosity, and falls as the
// pipe widens.
void CheckHeadLoss(FlowState s, double v1, double v2, FuzzedDataProvider& in)
{
    if (!hydraulics::IsComputable(s) || s.pipeLength < 0 || s.zetaSum < 0)
        return;
    v1 = std::fabs(v1);
    v2 = std::fabs(v2);
    if (v1 > v2)
        std::swap(v1, v2);
    if (!(v1 > 0) || v2 > FLT_MAX)
        return;
    const hydraulics::HeadLossResult r1 = hydraulics::HeadLoss(s, v1);
    const double h1 = r1.headLoss;
    const double h2 = Loss(s, v2);
    const QString where = Describe(s) + QStringLiteral(" v1=") + Num(v1) + QStringLiteral(" v2=") + Num(v2);
    Check(std::isfinite(h1) && h1 >= 0, "head loss is finite and not negative", where + u' ' + Num(h1));
    Check(fuzz::NotAbove(h1, h2), "head loss grows with the velocity",
          where + u' ' + Num(h1) + u' ' + Num(h2));
    Check(r1.reynolds > 0 && std::isfinite(r1.reynolds), "Reynolds number of a flow is positive", where);

    FlowState more = s;
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: more.pipeLength = s.pipeLength * 2 + 1; break;
    case 1: more.zetaSum = s.zetaSum * 2 + 1; break;
    case 2: // classes 1 to 4 from smooth to rough; any other class has no friction at all
        more.roughnessClass = static_cast<std::uint8_t>(s.roughnessClass >= 1 && s.roughnessClass < 4
                                                            ? s.roughnessClass + 1
                                                            : std::clamp<int>(s.roughnessClass, 1, 4));
        break;
    case 3: more.viscosity = s.viscosity * 2; break;
    default: more.diameter = s.diameter / 2; break; // a narrower pipe
    }
    if (!hydraulics::IsComputable(more) || !std::isfinite(more.pipeLength) || !std::isfinite(more.zetaSum))
        return;
    Check(fuzz::NotAbove(h1, Loss(more, v1)),
          "head loss grows with length, loss coefficients, roughness, "
          "viscosity and a narrower pipe",
          where + QStringLiteral(" against ") + Describe(more));
}

// A text that reads back within half a unit of its last place.
void CheckReadsBack(const QString& text, double value, double halfUnit, const numtext::Separators& sep,
                    const char* what)
{
    fuzz::CheckNoNonFinite(text, what);
    if (!std::isfinite(value))
        return;
    const double back = fuzz::ReadBack(text, sep);
    Check(std::fabs(back - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 1e-15, what,
          QStringLiteral("\"%1\" for %2").arg(text, Num(value)));
}

void CheckReadouts(const FlowState& s, hydraulics::FlowUnit unit, const numtext::Separators& sep)
{
    const double h = Loss(s, s.velocity);
    const QString headLoss = scale::HeadLossText(h);
    if (h >= 0)
        CheckReadsBack(headLoss, h, h >= 100 ? 0.5 : 0.05, sep, "head-loss readout");
    else
        Check(headLoss == QLatin1String("---"), "no head loss below 0 on the readout", headLoss);
    CheckReadsBack(scale::VelocityText(s.velocity), s.velocity, 0.005, sep, "velocity readout");
    const double perUnit =
        unit == hydraulics::FlowUnit::CubicMetresPerHour ? 1 : hydraulics::LitresPerSecondToM3h<double>;
    const double shown = s.flow / perUnit;
    CheckReadsBack(scale::FlowText(s.flow, unit), shown, s.flow < 10 * perUnit ? 0.005 : 0.05, sep,
                   "flow readout");

    // The flow box's shorter forms: whole units, then 4, 3, 2 and 1 significant digits with an exponent.
    const QStringList texts = scale::FlowTexts(s.flow, unit);
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const double halfUnit = i == 1 ? 0.5 : fuzz::HalfLastDigit(shown, int(6 - i));
        CheckReadsBack(texts[i], shown, halfUnit, sep, "a shorter form of the flow");
    }

    // The Reynolds number: four significant digits with a thousands separator after the first.
    const hydraulics::HeadLossResult r = hydraulics::HeadLoss(s, s.velocity);
    QString reynolds = scale::ReynoldsText(r.reynolds);
    fuzz::CheckNoNonFinite(reynolds, "Reynolds text");
    Check(reynolds.startsWith(QLatin1String(" Re = ")), "Reynolds text starts with its name", reynolds);
    if (std::isfinite(r.reynolds) && r.reynolds > 0) {
        const QString number = reynolds.mid(6).remove(sep.thousands);
        const double back = fuzz::ReadBack(number, sep);
        Check(std::fabs(back - r.reynolds) <= fuzz::HalfLastDigit(r.reynolds, 4) * (1 + 1e-9),
              "Reynolds text reads back as the Reynolds number", reynolds + u' ' + Num(r.reynolds));
    }

    // The flow the next exit reads from the box is the readout's number; an input the rules accept leaves
    // a flow the box shows as at least the smallest flow.
    const float readBack = inputs::FlowReadBack(s.flow, unit);
    Check(std::isfinite(readBack), "flow read back from the box is finite", Describe(s));
    if (std::isfinite(fuzz::ReadBack(texts.front(), sep)) && std::fabs(shown) < FLT_MAX / 4)
        Check(std::fabs(readBack - fuzz::ReadBack(texts.front(), sep) * perUnit) <=
                  std::fabs(readBack) * 1e-6 + 1e-30,
              "flow read back is the number the box shows", texts.front() + u' ' + Num(readBack));
    if (inputs::FirstFault(s, unit) == inputs::InputFault::None)
        Check(s.diameter >= inputs::MinDiameter && readBack >= inputs::MinFlow &&
                  s.viscosity >= inputs::MinViscosity,
              "an accepted state is within the bounds", Describe(s));
}

// The hairline: x grows with the velocity, stays within the pixel limits, and maps back to the velocity
// within half a pixel; the flow and head-loss rows run the same way as the velocity row.
void CheckRule(const FlowState& s, double v1, double v2, hydraulics::FlowUnit unit)
{
    const int w = 250;
    if (v1 > v2)
        std::swap(v1, v2);
    const int x1 = scale::XFromVelocity(v1, w);
    const int x2 = scale::XFromVelocity(v2, w);
    Check(x1 <= x2, "hairline moves right as the velocity grows", Num(v1) + u' ' + Num(v2));
    Check(std::abs(x1) <= scale::PixelLimit + 10, "hairline within the pixel limits", Num(v1));
    if (v1 >= 1e-300 && v1 <= 1e300) {
        const double back = scale::VelocityFromX(x1, w);
        Check(std::fabs(std::log10(back) - std::log10(v1)) <= 0.5 / w + 1e-12, "velocity at the hairline's x",
              Num(v1) + u' ' + Num(back));
    }
    for (const auto& row : {scale::FlowRowScale(s, unit, w), s.pipeLength >= 0 && s.zetaSum >= 0
                                                                 ? scale::HeadLossRowScale(s, w)
                                                                 : std::optional<scale::RowScale>()}) {
        if (!row)
            continue;
        Check(std::isfinite(row->s) && std::isfinite(row->o) && row->s > 0, "a row grows with the velocity",
              Describe(s));
        const std::optional<int> a = scale::TickX(*row, 1, 0);
        const std::optional<int> b = scale::TickX(*row, 2, 0);
        Check(a && b && *a <= *b, "ticks of a row run left to right", Describe(s));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const numtext::Separators sep = fuzz::UseLocale(in);
    const hydraulics::FlowUnit unit =
        in.ConsumeBool() ? hydraulics::FlowUnit::CubicMetresPerHour : hydraulics::FlowUnit::LitresPerSecond;
    const FlowState state = AnyState(in);
    // Flows and velocities as the program stores them, 32-bit; Reynolds numbers and hairline positions
    // over the whole double range.
    const double q1 = fuzz::FiniteFloat(in);
    const double q2 = fuzz::FiniteFloat(in);
    const double a = fuzz::FiniteDouble(in);
    const double b = fuzz::FiniteDouble(in);
    const double c = fuzz::FiniteDouble(in);
    CheckReynoldsBands(a, b, c);
    CheckFlowAndVelocity(state, q1, q2);
    CheckHeadLoss(state, q1, q2, in);
    CheckReadouts(state, unit, sep);
    CheckRule(state, a, b, unit);
    return 0;
}
