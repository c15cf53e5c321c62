// A control's Tag: the integer that binds it to its texts in the text table (0 binds nothing).
#pragma once

#include <QObject>
#include <QVariant>

namespace platform {

inline int Tag(const QObject* o)
{
    return o ? o->property("Tag").toInt() : 0;
}

inline void SetTag(QObject* o, int tag)
{
    o->setProperty("Tag", tag);
}

} // namespace platform
