// A static text: a sunken, white, right-aligned readout of fixed size. It is its own class so that
// "is a label" and "is a static text" stay distinct when texts are applied by kind.
//
// Its text is a number that other windows read back; where the number does not fit the readout, the
// readout shows the no-value mark instead of cutting digits off, and its text stays the whole number.
#pragma once

#include <QLabel>

namespace platform {

class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);

    // What the readout shows on the screen: its text, or the no-value mark.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
