// A sketch box: a box that shows a picture drawn on its pixel canvas. Code draws on the canvas at any
// time and then asks for an update; the paint event only copies the canvas to the screen. A new size or
// device pixel ratio starts a fresh canvas of the box's ground colour.
#pragma once

#include "platform/pixel_canvas.h"

#include <QColor>
#include <QWidget>

namespace platform {

class SketchBox : public QWidget {
    Q_OBJECT
public:
    explicit SketchBox(QWidget* parent = nullptr, const QColor& ground = Qt::white);

    PixelCanvas& canvas() { return canvas_; }
    const PixelCanvas& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureCanvas();

    PixelCanvas canvas_;
    QColor ground_;
};

} // namespace platform
