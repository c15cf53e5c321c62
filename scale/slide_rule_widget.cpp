#include "scale/slide_rule_widget.h"

#include "platform/colours.h"
#include "scale/geometry.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace scale {

namespace colours = platform::colours;

namespace {

constexpr int BoxWidth = 520;
constexpr int StripHeight = 16;
constexpr int ScaleBoxTop = StripHeight + 1;
constexpr int ScaleBoxHeight = 70;
constexpr int PageStep = 10;    // columns per Page Up or Page Down
constexpr int FirstColumn = 10; // of the scales' span: 0.1 m/s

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

// The rule as assistive technology hears it: a slider whose value is the velocity and whose name is what
// the readouts show. The strip and the scale box inside it are pictures only and are not heard apart.
class SlideRuleWidget::Accessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Accessible(SlideRuleWidget* rule) : QAccessibleWidget(rule, QAccessible::Slider) {}

    QString text(QAccessible::Text t) const override
    {
        const Reading& reading = rule()->reading_;
        if (t == QAccessible::Name && !reading.name.isEmpty())
            return reading.name;
        if (t == QAccessible::Value)
            return reading.valueText;
        return QAccessibleWidget::text(t);
    }

    // Reached by its key only, it is in no tab order; a screen reader still hears it as taking the focus.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = rule()->hasFocus();
        return state;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return rule()->reading_.velocity; }
    void setCurrentValue(const QVariant& value) override
    {
        bool number = false;
        const double velocity = value.toDouble(&number);
        if (number)
            rule()->stepToVelocity(velocity);
    }
    QVariant maximumValue() const override
    {
        return VelocityFromX(rule()->lastColumn(), rule()->decadeWidth());
    }
    QVariant minimumValue() const override { return VelocityFromX(FirstColumn, rule()->decadeWidth()); }
    // The readout's last digit: one column is a factor of about 1.0093, finer than the readout shows.
    QVariant minimumStepSize() const override { return 0.01; }

private:
    SlideRuleWidget* rule() const { return static_cast<SlideRuleWidget*>(widget()); }
};

SlideRuleWidget::SlideRuleWidget(QWidget* parent)
    : QWidget(parent), rule_(shownScales_, strip_, BoxWidth / 2 - 10, ScaleBoxHeight)
{
    // Once: the same factory is not installed twice.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* rule = qobject_cast<SlideRuleWidget*>(object);
        return rule ? new Accessible(rule) : nullptr;
    });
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
    if (part != thumbStrip_ || !showsFocus()) {
        p.drawImage(QPoint(0, 0), picture);
        return;
    }
    // Focused: the strip yellow, the thumb on the same yellow.
    p.fillRect(part->rect(), colours::Yellow);
    const qreal ratio = picture.devicePixelRatio();
    if (focusedThumb_.isNull() || focusedThumb_.devicePixelRatio() != ratio)
        focusedThumb_ = SlideRule::thumbPicture(ratio, colours::Yellow);
    p.drawImage(QPoint(hairlineX_ - SlideRule::ThumbCentre, 0), focusedThumb_);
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
    const int onScale = std::clamp(x, FirstColumn, lastColumn());
    HoldPointerOnRow(thumbStrip_, FirstColumn, lastColumn());
    emit velocityDragged(static_cast<float>(VelocityFromX(onScale, rule_.decadeWidth())), onScale);
}

void SlideRuleWidget::releaseStrip()
{
    dragging_ = false;
    emit dragEnded();
}

int SlideRuleWidget::lastColumn() const
{
    return 2 * rule_.decadeWidth() + FirstColumn; // 10 m/s
}

void SlideRuleWidget::stepTo(int x)
{
    const int onScale = std::clamp(x, FirstColumn, lastColumn());
    emit velocityStepped(static_cast<float>(VelocityFromX(onScale, rule_.decadeWidth())), onScale);
}

void SlideRuleWidget::stepToVelocity(double velocity)
{
    stepTo(XFromVelocity(velocity, rule_.decadeWidth()));
}

void SlideRuleWidget::keyPressEvent(QKeyEvent* event)
{
    // A step is kept within the span: from a hairline off it (a velocity beyond its ends) every key
    // but the other end's goes to the nearest end.
    const int x = hairlineX_;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (dragging_ || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: stepTo(x - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: stepTo(x + 1); break;
    case Qt::Key_PageDown: stepTo(x - PageStep); break;
    case Qt::Key_PageUp: stepTo(x + PageStep); break;
    case Qt::Key_Home: stepTo(FirstColumn); break;
    case Qt::Key_End: stepTo(lastColumn()); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void SlideRuleWidget::focusInEvent(QFocusEvent* event)
{
    thumbStrip_->update();
    QWidget::focusInEvent(event);
}

void SlideRuleWidget::focusOutEvent(QFocusEvent* event)
{
    thumbStrip_->update();
    QWidget::focusOutEvent(event);
}

// The focus mark: kept while a message box or a dialog of the window is in front, as the inputs keep
// theirs.
bool SlideRuleWidget::showsFocus() const
{
    return window()->focusWidget() == this;
}

void SlideRuleWidget::setReading(const Reading& reading)
{
    const Reading old = std::exchange(reading_, reading);
    if (reading.velocity != old.velocity) {
        QAccessibleValueChangeEvent event(this, reading.velocity);
        QAccessible::updateAccessibility(&event);
    }
    if (reading.name != old.name) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace scale
