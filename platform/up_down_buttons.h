// Up and down buttons: one small focusable widget of two halves, up above and down below, each a raised
// button face with a small triangle, sunken while the mouse holds it. Clicking a half (or the Up / Down
// key while it has the focus) reports that half; the value they step is their owner's.
#pragma once

#include <QWidget>

namespace platform {

class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    explicit UpDownButtons(QWidget* parent = nullptr);

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Half { None, Up, Down };
    Half halfAt(const QPoint& pos) const;
    Half pressed_ = Half::None;
};

} // namespace platform
