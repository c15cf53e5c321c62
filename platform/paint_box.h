// A paint box: a widget backed by a canvas. Code draws on the canvas at any time; the paint event only
// copies the canvas to the screen. The first time the box is painted (and whenever the canvas has been
// invalidated) it emits `paint` first, so its owner can draw the picture.
#pragma once

#include "platform/canvas.h"

#include <QColor>
#include <QWidget>

namespace platform {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr, const QColor& color = Qt::white);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    QColor color() const { return color_; }

signals:
    void paint();
    void mouseDown(QPoint pos);
    void mouseMove(QPoint pos);
    void mouseUp(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureCanvas();

    Canvas canvas_;
    QColor color_;
    bool drawn_ = false;
};

} // namespace platform
