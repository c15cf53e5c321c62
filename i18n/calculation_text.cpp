/*
 * Assembles the plain-text report of a calculation for the main window, the orifice dialog or the
 * load-unit dialog. Each builder receives the figures as the windows show them as text. It opens a
 * Lines object, which loads the title and the captions from the text table at the language's base
 * plus a tag offset. It then adds "caption: value" lines and joins them with newlines. A figure
 * that is blank is written as the no-value mark, and a unit is added only to a figure that has a
 * value.
 */
#include "i18n/calculation_text.h"

#include "i18n/tags.h"
#include "i18n/text_table.h"
#include "platform/number_text_fit.h"

#include <QStringList>

namespace i18n {

namespace {

const QString NoValue = QString::fromUtf16(numtext::NoValueMark);

// A figure as the window shows it, without the blanks that place it; "---" when it shows none.
QString Shown(const QString& figure)
{
    // Because the figure is trimmed first, a figure of blanks alone counts as no value.
    const QString text = figure.trimmed();
    return text.isEmpty() ? NoValue : text;
}

bool HasValue(const QString& figure)
{
    return Shown(figure) != NoValue;
}

// "value unit", or the no-value mark alone.
QString WithUnit(const QString& figure, const QString& unit)
{
    // Without a unit the figure is written alone, with no trailing blank.
    if (!HasValue(figure) || unit.isEmpty())
        return Shown(figure);
    return Shown(figure) + u' ' + unit;
}

// The lines of one calculation in the language whose texts start at `base`.
class Lines {
public:
    // The title is always the first line of a report.
    explicit Lines(int base, int titleOffset) : base_(base) { lines_ << text(titleOffset); }

    QString text(int offset) const { return LoadText(base_ + offset).trimmed(); }

    // "caption: rest"
    void add(int captionOffset, const QString& rest) { addCaptioned(text(captionOffset), rest); }
    void addCaptioned(const QString& caption, const QString& rest)
    {
        lines_ << caption + QStringLiteral(": ") + rest;
    }
    void addLine(const QString& line)
    {
        // Blank lines, such as an empty warning or Reynolds text, are left out.
        if (!line.trimmed().isEmpty())
            lines_ << line.trimmed();
    }

    // The final newline ends the last line as well.
    QString joined() const { return lines_.join(u'\n') + u'\n'; }

private:
    int base_;
    QStringList lines_;
};

// A count of the load-unit grid is above 0 when one of its digits is.
bool Counted(const QString& count)
{
    // Only nonzero digits count, so "0", "00" and an empty count are skipped, while "10" counts
    // through its 1.
    for (QChar c : count) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

} // namespace

QString MainWindowCalculation(const MainWindowFigures& f, int languageBase)
{
    Lines lines(languageBase, Tag::MainWindow);
    lines.add(Tag::FlowLabel,
              WithUnit(f.flow, lines.text(f.flowUnit == hydraulics::FlowUnit::CubicMetresPerHour
                                              ? Tag::FlowUnitM3h
                                              : Tag::FlowUnitLitres)));
    lines.add(Tag::DiameterLabel, WithUnit(f.diameter, lines.text(Tag::Millimetres)));
    lines.add(Tag::ViscosityLabel, WithUnit(f.viscosity, lines.text(Tag::ViscosityUnit)));
    QString roughness = Shown(f.roughness);
    // A class outside 1 to 4 shows the roughness text alone.
    if (f.roughnessClass >= 1 && f.roughnessClass <= 4)
        roughness += QStringLiteral(" (%1 %2)")
                         .arg(lines.text(TextId::RoughnessClass), QString::number(f.roughnessClass));
    lines.add(Tag::RoughnessLabel, roughness);
    // The ζ sum and the pipe length are listed only while the ζ panel is open.
    if (f.zetaPanelOpen) {
        lines.add(Tag::ZetaSumLabel, Shown(f.zetaSum));
        lines.add(Tag::PipeLengthLabel, WithUnit(f.pipeLength, lines.text(Tag::Metres)));
    }
    lines.add(Tag::VelocityLabel, WithUnit(f.velocity, lines.text(Tag::MetresPerSecond)));
    QString headLoss = WithUnit(f.headLoss, lines.text(Tag::Metres));
    if (HasValue(f.headLoss)) {
        // Without the panel, the Per100Metres text follows the head loss. With the panel, the
        // OverLength text and the length follow only when the length has a value.
        if (!f.zetaPanelOpen)
            headLoss += u' ' + lines.text(Tag::Per100Metres);
        else if (HasValue(f.pipeLength))
            headLoss += u' ' + lines.text(TextId::OverLength) + u' ' +
                        WithUnit(f.pipeLength, lines.text(Tag::Metres));
    }
    lines.add(Tag::HeadLossLabel, headLoss);
    lines.addLine(f.warning);
    lines.addLine(f.reynolds);
    return lines.joined();
}

QString OrificeCalculation(const OrificeFigures& f, int languageBase)
{
    Lines lines(languageBase, Tag::OrificeDialog);
    const QString millimetres = lines.text(Tag::Millimetres);
    // The flow and the head loss are shown without units, unlike the diameter and the bore.
    lines.add(Tag::OrificeFlowLabel, Shown(f.flow));
    lines.add(Tag::OrificeDiameterLabel, WithUnit(f.diameter, millimetres));
    lines.add(Tag::OrificeHeadLossLabel, Shown(f.headLoss));
    lines.add(Tag::OrificeBoreLabel, WithUnit(f.bore, millimetres));
    lines.add(Tag::OrificeZetaLabel, Shown(f.zeta));
    return lines.joined();
}

QString LoadUnitCalculation(const LoadUnitFigures& f, int languageBase)
{
    Lines lines(languageBase, Tag::LoadUnitDialog);
    QString heading = lines.text(Tag::LoadUnitsPerDwellingLabel);
    // The dwelling type is added in parentheses only when it is not blank.
    if (!f.dwellingType.trimmed().isEmpty())
        heading += QStringLiteral(" (") + f.dwellingType.trimmed() + u')';
    lines.addLine(heading + u':');
    const QString loadValue = f.loadValueHeading.trimmed();
    const QString total = f.totalHeading.trimmed();
    for (const FixtureFigures& fixture : f.fixtures) {
        // A fixture with a zero or empty count gets no line.
        if (!Counted(fixture.count))
            continue;
        // Each counted fixture gets the line "count × name: load heading value, total heading
        // total".
        lines.addCaptioned(Shown(fixture.count) + QStringLiteral(" × ") + fixture.name.trimmed(),
                           loadValue + u' ' + Shown(fixture.loadValue) + QStringLiteral(", ") + total + u' ' +
                               Shown(fixture.total));
    }
    lines.addCaptioned(f.sumLabel.trimmed(), Shown(f.sum));
    lines.add(Tag::DwellingsLabel, Shown(f.dwellings));
    // The demand shows both units on one line, joined by " = ".
    lines.add(Tag::DemandLabel, WithUnit(f.litresPerSecond, lines.text(Tag::FlowUnitLitres)) +
                                    QStringLiteral(" = ") +
                                    WithUnit(f.cubicMetresPerHour, lines.text(Tag::FlowUnitM3h)));
    return lines.joined();
}

} // namespace i18n
