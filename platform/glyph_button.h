// A glyph button: a tool button that never takes the focus, so clicking it does not end the input in
// progress. It shows a glyph painted in logical pixels (crisp at any device pixel ratio) with up to four
// images: up, disabled, pressed (while the mouse holds it) and down (checked in its group). A flat one
// shows its raised edge only under the mouse. Its key clicks it at once (ButtonKeyEvent).
#pragma once

#include <QToolButton>

#include <functional>

class QPainter;

namespace platform {

enum class GlyphState { Up, Disabled, Pressed, Down };

// Paints the glyph for a state into the rectangle given (logical pixels).
using GlyphPainter = std::function<void(QPainter&, const QRect&, GlyphState)>;

class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    explicit GlyphButton(QWidget* parent = nullptr);

    void setGlyph(GlyphPainter painter, int imageCount);
    // Sets the button down in its group without running its click action.
    void setDownSilently();
    void setFlat(bool flat);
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
