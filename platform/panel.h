// A panel: a plain rectangle with an optional centred caption and a raised, lowered or no outer bevel.
// It reports clicks, so a panel can serve as a toggle button (the flow-unit button); its key (setShortcut)
// clicks it as the mouse does, and its hint shows the key.
#pragma once

#include <QColor>
#include <QKeySequence>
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
    QKeySequence shortcut() const { return key_; }
    void setShortcut(const QKeySequence& key);
    // Clicks the panel as the mouse does; nothing happens while it is disabled.
    void click();

signals:
    void clicked();
    void captionChanged(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    QColor color_;
    bool pressed_ = false;
    QKeySequence key_;
    int keyId_ = 0;
};

// Draws a Windows-style one-pixel bevel around `r`: light top-left and dark bottom-right when raised.
void DrawBevel(class QPainter& p, const QRect& r, Bevel bevel);

} // namespace platform
