// The calculation a window puts on the clipboard (Ctrl+Shift+C): a short plain text in the language in force,
// its title the window's title, then one line per figure, "caption: value unit", with the captions and units
// the window itself shows. The figures come in as the window shows them (blanks around them are dropped),
// so the copy never disagrees with the screen; a figure the window shows as "---", or not at all, is written
// "---" without its unit. Every line ends with a line feed. No widgets: texts in, text out.
#pragma once

#include "hydraulics/flow_unit.h"

#include <QList>
#include <QString>

namespace i18n {

// The main window's figures: the texts of its boxes and readouts.
struct MainWindowFigures {
    // The flow box, in the unit in force, and that unit.
    QString flow;
    hydraulics::FlowUnit flowUnit = hydraulics::FlowUnit::CubicMetresPerHour;
    QString diameter;       // mm
    QString viscosity;      // mm²/s
    QString roughness;      // the k readout
    int roughnessClass = 0; // 1 (smoothest) to 4; another number is left out
    bool zetaPanelOpen = false;
    QString zetaSum;    // read only while the loss-coefficient panel is open
    QString pipeLength; // m, likewise
    QString velocity;   // m/s
    QString headLoss;   // m, per 100 m while the panel is closed, else over the pipe length
    QString warning;    // the status header's Reynolds warning; empty while the result can be trusted
    QString reynolds;   // the Reynolds number the header shows beside it, " Re = 1.767E03"
};

// Flow, inner diameter, viscosity, k with its roughness class, ζ and length while the panel is open,
// velocity, head loss with its reference length, the warning and the Reynolds number when there is one.
QString MainWindowCalculation(const MainWindowFigures& figures, int languageBase);

// The orifice dialog's figures: its three boxes and two readouts.
struct OrificeFigures {
    QString flow;     // m³/h, the unit is part of its caption
    QString diameter; // mm
    QString headLoss; // m, the unit is part of its caption
    QString bore;     // mm
    QString zeta;
};

QString OrificeCalculation(const OrificeFigures& figures, int languageBase);

// One row of the load-unit grid: the count as typed, the fixture's whole name, and its load value and total
// as the grid shows them.
struct FixtureFigures {
    QString count;
    QString name;
    QString loadValue;
    QString total;
};

// The load-unit dialog's figures, and the grid's own captions as it shows them.
struct LoadUnitFigures {
    QString dwellingType;     // the preset the list shows; may be empty
    QString loadValueHeading; // the headings of the load-value and total columns
    QString totalHeading;
    QList<FixtureFigures> fixtures; // every row of the grid; only those counted (a count above 0) are written
    QString sumLabel;               // the sum row's caption
    QString sum;                    // load units of one dwelling
    QString dwellings;              // number of dwellings
    QString litresPerSecond;        // the demand in l/s
    QString cubicMetresPerHour;     // and in m³/h
};

QString LoadUnitCalculation(const LoadUnitFigures& figures, int languageBase);

} // namespace i18n
