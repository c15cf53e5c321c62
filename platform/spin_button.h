// A spin button: a focusable pair of halves, up above and down below, each with a small triangle.
// Clicking a half (or the Up / Down key while it has the focus) reports that half.
#pragma once

#include <QWidget>

namespace platform {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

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
