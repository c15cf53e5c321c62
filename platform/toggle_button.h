// A toggle button: a checkable button drawn as a face with its caption centred, raised on the button
// colour while unchecked, sunken on its checked colour while checked. It never takes the focus and its
// key clicks it at once (ButtonKeyEvent).
//
// A click does not change the checked state by itself: the owner of the state the button shows decides
// it in its handler of `clicked` (and may first finish what the old state was used for), then sets it.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace platform {

class ToggleButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleButton(QWidget* parent = nullptr);

    void setCheckedColor(const QColor& color);
    // A caption without a key of its own keeps the button's key.
    void setCaption(const QString& caption);

signals:
    void captionChanged(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    QColor checkedColor_;
};

} // namespace platform
