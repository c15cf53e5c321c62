#include "scale/slide_rule_widget.h"

#include "platform/colours.h"
#include "scale/geometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace scale {

namespace colours = platform::colours;

namespace {

constexpr int BoxWidth = 520;
constexpr int StripHeight = 16;
constexpr int ScaleBoxTop = StripHeight + 1;
constexpr int ScaleBoxHeight = 70;

// Only these platforms let a program move the pointer (offscreen moves its virtual one); Wayland forbids it.
bool CanMovePointer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

// Puts the pointer back onto the strip's middle row, within the span [minX, maxX], where it has left it
// and the platform lets a program move the pointer. Qt cannot clip the pointer to a rectangle.
void HoldPointerOnRow(const QWidget* strip, int minX, int maxX)
{
    if (!CanMovePointer())
        return;
    const QPoint at = strip->mapFromGlobal(QCursor::pos());
    const QPoint held(std::clamp(at.x(), minX, maxX), strip->height() / 2);
    if (at != held)
        QCursor::setPos(strip->mapToGlobal(held));
}

} // namespace

// The strip and the scale box: each shows its picture; the strip's mouse is the rule's drag.
class SlideRuleWidget::Part : public QWidget {
public:
    enum class Role { ThumbStrip, ScaleBox };
    Part(SlideRuleWidget* rule, Role role) : QWidget(rule), rule_(rule), strip_(role == Role::ThumbStrip)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { rule_->paintPart(this); }
    void mousePressEvent(QMouseEvent*) override
    {
        if (strip_)
            rule_->pressStrip();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (strip_)
            rule_->moveOnStrip(event->position().toPoint().x());
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (strip_)
            rule_->releaseStrip();
    }

private:
    SlideRuleWidget* rule_;
    bool strip_;
};

SlideRuleWidget::SlideRuleWidget(QWidget* parent)
    : QWidget(parent), rule_(shownScales_, strip_, BoxWidth / 2 - 10, ScaleBoxHeight)
{
    resize(BoxWidth, ScaleBoxTop + ScaleBoxHeight);
    thumbStrip_ = new Part(this, Part::Role::ThumbStrip);
    thumbStrip_->setObjectName(QStringLiteral("PaintBox2"));
    thumbStrip_->setGeometry(0, 0, BoxWidth, StripHeight);
    thumbStrip_->setCursor(Qt::SplitHCursor); // the horizontal-split pointer: a double arrow left and right
    scaleBox_ = new Part(this, Part::Role::ScaleBox);
    scaleBox_->setObjectName(QStringLiteral("PaintBox1"));
    scaleBox_->setGeometry(0, ScaleBoxTop, BoxWidth, ScaleBoxHeight);
    shownScales_.setFont(font());
}

SlideRuleWidget::~SlideRuleWidget() = default;

void SlideRuleWidget::setState(const hydraulics::FlowState& state, hydraulics::FlowUnit unit)
{
    state_ = state;
    unit_ = unit;
    scalesStale_ = true;
    showVelocity(state.velocity);
}

void SlideRuleWidget::showVelocity(double velocity)
{
    moveHairline(XFromVelocity(velocity, rule_.decadeWidth()));
}

void SlideRuleWidget::moveHairline(int x)
{
    hairlineX_ = x;
    pictureStale_ = true;
    scaleBox_->update();
    thumbStrip_->update();
}

const QImage& SlideRuleWidget::scalePicture()
{
    updatePictures();
    return shownScales_.image();
}

const QImage& SlideRuleWidget::stripPicture()
{
    updatePictures();
    return strip_.image();
}

const QImage& SlideRuleWidget::scales()
{
    updatePictures();
    if (cleanScalesStale_) {
        // Taken only when asked for: the hairline is XOR-ed off the shown picture, the picture kept, and
        // the hairline XOR-ed on again over a copy.
        rule_.drawHairline(*drawnHairlineX_);
        cleanScales_ = shownScales_.image();
        rule_.drawHairline(*drawnHairlineX_);
        cleanScalesStale_ = false;
    }
    return cleanScales_;
}

void SlideRuleWidget::updatePictures()
{
    const qreal ratio = scaleBox_->devicePixelRatioF();
    if (!pictureMade_ || shownScales_.devicePixelRatio() != ratio) {
        shownScales_.reset(BoxWidth, ScaleBoxHeight, ratio, colours::White);
        strip_.reset(BoxWidth, StripHeight, ratio, colours::Gray);
        pictureMade_ = true;
        scalesStale_ = true;
    }
    if (scalesStale_) {
        // The scales cover the whole box, the hairline drawn before included.
        rule_.drawScales(state_, unit_);
        drawnHairlineX_.reset();
        scalesStale_ = false;
        cleanScalesStale_ = true;
        pictureStale_ = true;
    }
    if (pictureStale_) {
        if (drawnHairlineX_ != hairlineX_) {
            // XOR: drawing the hairline again where it stands leaves the scales as they were drawn.
            if (drawnHairlineX_)
                rule_.drawHairline(*drawnHairlineX_);
            rule_.drawHairline(hairlineX_);
            rule_.drawThumb(hairlineX_);
            drawnHairlineX_ = hairlineX_;
        }
        pictureStale_ = false;
    }
}

void SlideRuleWidget::paintPart(QWidget* part)
{
    const QImage& picture = part == scaleBox_ ? scalePicture() : stripPicture();
    QPainter p(part);
    p.drawImage(QPoint(0, 0), picture);
}

void SlideRuleWidget::pressStrip()
{
    emit dragStarted();
    dragging_ = true;
}

void SlideRuleWidget::moveOnStrip(int x)
{
    if (!dragging_)
        return;
    // The drag takes only columns within the span of the scales: 0.1 m/s to 10 m/s.
    const int minX = 10;
    const int maxX = 2 * rule_.decadeWidth() + 10;
    const int onScale = std::clamp(x, minX, maxX);
    HoldPointerOnRow(thumbStrip_, minX, maxX);
    emit velocityDragged(static_cast<float>(VelocityFromX(onScale, rule_.decadeWidth())), onScale);
}

void SlideRuleWidget::releaseStrip()
{
    dragging_ = false;
    emit dragEnded();
}

} // namespace scale
