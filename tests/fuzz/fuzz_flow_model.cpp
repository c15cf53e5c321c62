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
    s.Diameter = fuzz::FiniteFloat(in);
    s.Viscosity = fuzz::FiniteFloat(in);
    s.PipeLength = fuzz::FiniteFloat(in);
    s.ZetaSum = fuzz::FiniteFloat(in);
    s.Velocity = fuzz::FiniteFloat(in);
    s.Flow = fuzz::FiniteFloat(in);
    s.FullFlow = fuzz::FiniteFloat(in);
    s.RoughnessClass = in.ConsumeIntegralInRange<std::uint8_t>(0, 5);
    return s;
}

QString Describe(const FlowState& s)
{
    return QStringLiteral("D=%1 nu=%2 L=%3 zeta=%4 v=%5 Q=%6 class=%7")
        .arg(Num(s.Diameter), Num(s.Viscosity), Num(s.PipeLength), Num(s.ZetaSum), Num(s.Velocity),
             Num(s.Flow))
        .arg(s.RoughnessClass);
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
    wider.Diameter = std::nextafter(s.Diameter, FLT_MAX) * 1.5f;
    if (std::isfinite(wider.Diameter) && q1 >= 0)
        Check(hydraulics::VelocityFromFlow(wider, q1) <= v1, "velocity falls as the pipe widens",
              Describe(s));
}

double Loss(const FlowState& s, double v)
{
    return hydraulics::HeadLoss(s, false, v).headLoss;
}

// With no negative length or loss coefficient, the loss is a finite, non-negative number that grows with
// the velocity, the length, the loss coefficients, the roughness class and the viscosity, and falls as the
// pipe widens.
void CheckHeadLoss(FlowState s, double v1, double v2, FuzzedDataProvider& in)
{
    if (!hydraulics::IsComputable(s) || s.PipeLength < 0 || s.ZetaSum < 0)
        return;
    v1 = std::fabs(v1);
    v2 = std::fabs(v2);
    if (v1 > v2)
        std::swap(v1, v2);
    if (!(v1 > 0) || v2 > FLT_MAX)
        return;
    const hydraulics::HeadLossResult r1 = hydraulics::HeadLoss(s, true, v1);
    const double h1 = r1.headLoss;
    const double h2 = Loss(s, v2);
    const QString where = Describe(s) + QStringLiteral(" v1=") + Num(v1) + QStringLiteral(" v2=") + Num(v2);
    Check(std::isfinite(h1) && h1 >= 0, "head loss is finite and not negative", where + u' ' + Num(h1));
    Check(fuzz::NotAbove(h1, h2), "head loss grows with the velocity",
          where + u' ' + Num(h1) + u' ' + Num(h2));
    Check(r1.reynolds > 0 && std::isfinite(r1.reynolds), "Reynolds number of a flow is positive", where);
    Check(r1.band && *r1.band == hydraulics::JudgeReynolds(r1.reynolds),
          "the report judges the Reynolds number", where);

    FlowState more = s;
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: more.PipeLength = s.PipeLength * 2 + 1; break;
    case 1: more.ZetaSum = s.ZetaSum * 2 + 1; break;
    case 2: // classes 1 to 4 from smooth to rough; any other class has no friction at all
        more.RoughnessClass = static_cast<std::uint8_t>(s.RoughnessClass >= 1 && s.RoughnessClass < 4
                                                            ? s.RoughnessClass + 1
                                                            : std::clamp<int>(s.RoughnessClass, 1, 4));
        break;
    case 3: more.Viscosity = s.Viscosity * 2; break;
    default: more.Diameter = s.Diameter / 2; break; // a narrower pipe
    }
    if (!hydraulics::IsComputable(more) || !std::isfinite(more.PipeLength) || !std::isfinite(more.ZetaSum))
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

void CheckReadouts(const FlowState& s, bool unitsM3h, const numtext::Separators& sep)
{
    const double h = Loss(s, s.Velocity);
    const QString headLoss = scale::HeadLossText(h);
    if (h >= 0)
        CheckReadsBack(headLoss, h, h >= 100 ? 0.5 : 0.05, sep, "head-loss readout");
    else
        Check(headLoss == QLatin1String("---"), "no head loss below 0 on the readout", headLoss);
    CheckReadsBack(scale::VelocityText(s.Velocity), s.Velocity, 0.005, sep, "velocity readout");
    const double unit = unitsM3h ? 1 : hydraulics::LitresPerSecondToM3h<double>;
    const double shown = s.Flow / unit;
    CheckReadsBack(scale::FlowText(s.Flow, unitsM3h), shown, s.Flow < 10 * unit ? 0.005 : 0.05, sep,
                   "flow readout");

    // The flow box's shorter forms: whole units, then 4, 3, 2 and 1 significant digits with an exponent.
    const QStringList texts = scale::FlowTexts(s.Flow, unitsM3h);
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const double halfUnit = i == 1 ? 0.5 : fuzz::HalfLastDigit(shown, int(6 - i));
        CheckReadsBack(texts[i], shown, halfUnit, sep, "a shorter form of the flow");
    }

    // The Reynolds number: four significant digits with a thousands separator after the first.
    const hydraulics::HeadLossResult r = hydraulics::HeadLoss(s, true, s.Velocity);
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
    const float readBack = inputs::FlowReadBack(s.Flow, unitsM3h);
    Check(std::isfinite(readBack), "flow read back from the box is finite", Describe(s));
    if (std::isfinite(fuzz::ReadBack(texts.front(), sep)) && std::fabs(shown) < FLT_MAX / 4)
        Check(std::fabs(readBack - fuzz::ReadBack(texts.front(), sep) * unit) <=
                  std::fabs(readBack) * 1e-6 + 1e-30,
              "flow read back is the number the box shows", texts.front() + u' ' + Num(readBack));
    if (inputs::FirstFault(s, unitsM3h) == inputs::InputFault::None)
        Check(s.Diameter >= inputs::MinDiameter && readBack >= inputs::MinFlow &&
                  s.Viscosity >= inputs::MinViscosity,
              "an accepted state is within the bounds", Describe(s));
}

// The hairline: x grows with the velocity, stays within the pixel limits, and maps back to the velocity
// within half a pixel; the flow and head-loss rows run the same way as the velocity row.
void CheckRule(const FlowState& s, double v1, double v2, bool unitsM3h)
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
    for (const auto& row : {scale::FlowRowScale(s, unitsM3h, w), s.PipeLength >= 0 && s.ZetaSum >= 0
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
    const bool unitsM3h = in.ConsumeBool();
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
    CheckReadouts(state, unitsM3h, sep);
    CheckRule(state, a, b, unitsM3h);
    return 0;
}
