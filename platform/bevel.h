// A bevel: a frame drawn as a lowered (default) or raised box, and a shape: a plain rectangle outline.
#pragma once

#include "platform/panel.h"

#include <QWidget>

namespace platform {

class BevelFrame : public QWidget {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget* parent = nullptr, Bevel style = Bevel::Lowered);
    Bevel style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel style_;
};

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr, bool filled = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_;
};

} // namespace platform
