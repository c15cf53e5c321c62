// A number readout: a sunken, white, right-aligned label of fixed size. It is its own class because a
// language gives texts to captions, never to readouts.
//
// Its text is a number that other windows read back; where the number does not fit the readout, the
// readout shows the no-value mark instead of cutting digits off, and its text stays the whole number.
#pragma once

#include <QLabel>

namespace platform {

class NumberReadout : public QLabel {
    Q_OBJECT
public:
    explicit NumberReadout(QWidget* parent = nullptr);

    // What the readout shows on the screen: its text, or the no-value mark.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
