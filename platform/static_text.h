// A static text: a sunken, white, right-aligned readout of fixed size. It is its own class so that
// "is a label" and "is a static text" stay distinct when texts are applied by kind.
#pragma once

#include <QLabel>

namespace platform {

class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);
};

} // namespace platform
