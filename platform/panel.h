// A panel: a plain rectangle with an optional centred caption and a raised, lowered or no outer bevel.
// It reports clicks, so a panel can serve as a toggle button (the flow-unit button).
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

enum class Bevel { None, Raised, Lowered };

class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Bevel outerBevel() const { return bevel_; }
    void setOuterBevel(Bevel bevel);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    QColor color_;
    bool pressed_ = false;
};

// Draws a Windows-style one-pixel bevel around `r`: light top-left and dark bottom-right when raised.
void DrawBevel(class QPainter& p, const QRect& r, Bevel bevel);

} // namespace platform
