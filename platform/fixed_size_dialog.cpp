/*
 * Hands the dialog's client size and its `shown` signal to a FixedSizeWindow helper, made as the
 * dialog's child, which does the work.
 */
#include "platform/fixed_size_dialog.h"

#include "platform/fixed_size_window.h"

namespace platform {

FixedSizeDialog::FixedSizeDialog(QWidget* owner) : QDialog(owner), window_(new FixedSizeWindow(this))
{
    connect(window_, &FixedSizeWindow::shown, this, &FixedSizeDialog::shown);
}

void FixedSizeDialog::setClientSize(int width, int height)
{
    window_->setClientSize(width, height);
}

} // namespace platform
