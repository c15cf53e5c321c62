// A header of two sections: section 0 is as wide as its text plus 8 pixels, section 1 fills the rest.
// Sections cannot be resized by the user.
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

class Header : public QWidget {
    Q_OBJECT
public:
    explicit Header(QWidget* parent = nullptr);

    QString sectionText(int section) const;
    void setSectionText(int section, const QString& text);
    int sectionWidth(int section) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString texts_[2];
    int firstWidth_ = 0;
};

} // namespace platform
