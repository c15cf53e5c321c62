// libFuzzer target: the orifice arithmetic for any finite flow, diameter and head loss, as the dialog stores
// them. Checks: an input of 0 or less clears the result, any other gives a coefficient; a valid result is a
// coefficient above 1 and a finite bore; no NaN or infinity reaches a readout or the sketch; the coefficient
// falls as the flow grows and rises with the head loss and the diameter, the bore grows with the flow and
// falls as the head loss grows; the ζ readout reads back, in the main window's hand-over, as the
// coefficient shown, and a cleared one as no coefficient at all.
#include "app/main_window_calc.h"
#include "dialogs/orifice_dialog_calc.h"
#include "tests/fuzz/fuzz_support.h"

#include <cfloat>

namespace {

using fuzz::Check;
using fuzz::Num;

QString Describe(float flow, float diameter, float headLoss)
{
    return QStringLiteral("Q=%1 D=%2 dh=%3").arg(Num(flow), Num(diameter), Num(headLoss));
}

// A fixed-point text with one decimal reads back within half a tenth.
void CheckReadout(const QString& text, double value, const numtext::Separators& sep, const char* what)
{
    fuzz::CheckNoNonFinite(text, what);
    const double back = fuzz::ReadBack(text, sep);
    Check(std::fabs(back - value) <= 0.05 * (1 + 1e-9) + std::fabs(value) * 1e-15, what,
          QStringLiteral("\"%1\" for %2").arg(text, Num(value)));
}

void CheckSizing(float flow, float diameter, float headLoss, const numtext::Separators& sep)
{
    const QString where = Describe(flow, diameter, headLoss);
    const orifice::OrificeResult r = orifice::SizeOrifice(flow, diameter, headLoss);
    const bool cleared = flow <= 0 || diameter <= 0 || headLoss <= 0;
    Check(cleared == (r.outcome == orifice::Outcome::Cleared), "cleared exactly for an input of 0 or less",
          where);
    if (r.outcome == orifice::Outcome::Cleared) {
        // The readout then says "0": no coefficient to hand over.
        Check(!inputs::PositiveNumber(QStringLiteral("0")) && !inputs::PositiveNumber(QStringLiteral("0 ")),
              "a cleared coefficient is handed over as none");
        return;
    }
    if (r.outcome == orifice::Outcome::Rejected) {
        Check(!(r.zeta > 1 && std::isfinite(r.zeta) && std::isfinite(r.bore) && r.bore > 0),
              "rejected only without a coefficient above 1 and a bore", where);
        return;
    }
    Check(r.zeta > 1 && std::isfinite(r.zeta), "a valid coefficient is above 1 and finite", where);
    Check(std::isfinite(r.startBore) && r.startBore >= 0 && r.startBore <= 0.81 * diameter,
          "the start bore lies between 0 and 0.81 D", where + u' ' + Num(r.startBore));
    Check(std::isfinite(r.bore) && r.bore >= 0, "a valid bore is finite and not negative",
          where + u' ' + Num(r.bore));

    const QString zetaText = orifice::ReadoutText(r.zeta);
    CheckReadout(zetaText, r.zeta, sep, "ζ readout reads back");
    CheckReadout(orifice::ReadoutText(r.bore), r.bore, sep, "bore readout reads back");
    for (const QString& sketch :
         {numtext::FormatFixed(r.bore, 0, sep), numtext::FormatFixed(diameter, 0, sep)})
        fuzz::CheckNoNonFinite(sketch, "sketch dimension");

    // The hand-over: the main window takes the ζ text over as a positive number within its rounding.
    const std::optional<float> handed = inputs::PositiveNumber(zetaText);
    Check(handed.has_value(), "a valid ζ is handed over", zetaText);
    Check(std::fabs(*handed - r.zeta) <= 0.05 * (1 + 1e-6) + r.zeta * 1e-6, "ζ handed over is the one shown",
          zetaText + u' ' + Num(*handed));
}

// ζ = Δh·2g/v², v = Q/area: ζ falls as the flow grows and rises with the head loss and the diameter.
void CheckMonotony(float flow, float diameter, float headLoss, FuzzedDataProvider& in)
{
    if (flow <= 0 || diameter <= 0 || headLoss <= 0)
        return;
    const float factor = in.ConsumeFloatingPointInRange<float>(1, 1000);
    const float zeta = orifice::LossCoefficient(headLoss, orifice::MeanVelocity(flow, diameter));
    const QString where = Describe(flow, diameter, headLoss) + QStringLiteral(" factor ") + Num(factor);
    const float moreFlow = flow * factor;
    const float moreHeadLoss = headLoss * factor;
    const float moreDiameter = diameter * factor;
    if (std::isfinite(moreFlow)) {
        Check(orifice::MeanVelocity(moreFlow, diameter) >= orifice::MeanVelocity(flow, diameter),
              "velocity grows with the flow", where);
        Check(orifice::LossCoefficient(headLoss, orifice::MeanVelocity(moreFlow, diameter)) <= zeta,
              "ζ falls as the flow grows", where);
    }
    if (std::isfinite(moreHeadLoss))
        Check(orifice::LossCoefficient(moreHeadLoss, orifice::MeanVelocity(flow, diameter)) >= zeta,
              "ζ rises with the head loss", where);
    if (std::isfinite(moreDiameter))
        Check(orifice::LossCoefficient(headLoss, orifice::MeanVelocity(flow, moreDiameter)) >= zeta,
              "ζ rises with the diameter", where);
    // The bore: the same flow through a larger head loss needs a smaller orifice, a larger flow through the
    // same head loss a larger one, across the switch of the start bore at ζ = 300 too.
    const orifice::OrificeResult sized = orifice::SizeOrifice(flow, diameter, headLoss);
    if (sized.outcome != orifice::Outcome::Valid)
        return;
    const orifice::OrificeResult steeper = orifice::SizeOrifice(flow, diameter, moreHeadLoss);
    if (steeper.outcome == orifice::Outcome::Valid)
        Check(steeper.bore <= sized.bore * (1 + 1e-6), "the bore falls as the head loss grows",
              where + u' ' + Num(sized.bore) + u' ' + Num(steeper.bore));
    const orifice::OrificeResult fuller = orifice::SizeOrifice(moreFlow, diameter, headLoss);
    if (fuller.outcome == orifice::Outcome::Valid)
        Check(fuller.bore >= sized.bore * (1 - 1e-6), "the bore grows with the flow",
              where + u' ' + Num(sized.bore) + u' ' + Num(fuller.bore));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const numtext::Separators sep = fuzz::UseLocale(in);
    const float flow = fuzz::FiniteFloat(in);
    const float diameter = fuzz::FiniteFloat(in);
    const float headLoss = fuzz::FiniteFloat(in);
    CheckSizing(flow, diameter, headLoss, sep);
    CheckMonotony(flow, diameter, headLoss, in);
    return 0;
}
