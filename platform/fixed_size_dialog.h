// A dialog of the program: modal over its owner when opened with exec(), with what every window of the
// program keeps (FixedSizeWindow): a fixed client size, Escape closing nothing, centred over its owner,
// and `shown` at each showing.
#pragma once

#include <QDialog>

namespace platform {

class FixedSizeWindow;

class FixedSizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedSizeDialog(QWidget* owner);

    void setClientSize(int width, int height);

signals:
    void shown();

private:
    FixedSizeWindow* window_;
};

} // namespace platform
