// The status header along the bottom of the main window: two raised sections on the button face, each a
// label, section 0 as wide as its text plus 8 pixels, section 1 filling the rest. The user cannot resize
// them. Assistive technology hears it as a status bar named by its texts (platform/accessible).
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace platform {

class StatusHeader : public QWidget {
    Q_OBJECT
public:
    explicit StatusHeader(QWidget* parent = nullptr);

    QString sectionText(int section) const;
    void setSectionText(int section, const QString& text);
    int sectionWidth(int section) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect sectionRect(int section) const;
    void placeSections();

    std::array<QLabel*, 2> sections_{};
    int firstWidth_ = 0;
};

} // namespace platform
