// How GoogleTest prints Qt's strings in a failed expectation: as their text, not as a list of code units.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
