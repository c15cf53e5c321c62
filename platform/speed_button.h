// A speed button: a flat tool button that never takes the focus, so clicking it does not end the input
// in progress. It shows a glyph painted in logical pixels (crisp at any device pixel ratio) with up to
// four images: up, disabled, pressed (while the mouse holds it) and down (checked in its group).
// Its key (setShortcut) clicks it at once, exactly as the mouse does, and only while the user can see and
// use it; the hint shows the key in brackets.
#pragma once

#include <QToolButton>

#include <functional>

class QPainter;

namespace platform {

enum class GlyphState { Up, Disabled, Pressed, Down };

// Paints the glyph for a state into the rectangle given (logical pixels).
using GlyphPainter = std::function<void(QPainter&, const QRect&, GlyphState)>;

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(GlyphPainter painter, int imageCount);
    // Sets the button down in its group without running its click action.
    void setDownSilently();
    // Flat buttons show a frame only under the mouse or while down.
    void setFlat(bool flat);
    // The text of the caption (speed buttons of the tool bar have none). A new caption keeps the key.
    void setCaption(const QString& caption);
    GlyphState glyphState() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphPainter glyph_;
    int imageCount_ = 0;
    bool flat_ = false;
};

} // namespace platform
