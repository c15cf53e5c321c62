// An image control: shows a picture at its top-left corner and keeps it for copying.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace platform
