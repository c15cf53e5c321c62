// The slide rule as the user sees and moves it: the grey thumb strip (PaintBox2, 520 × 16) and one pixel
// row below it the white scale box (PaintBox1, 520 × 70). The three scales are drawn once for each state
// given to the rule and kept as a picture; each paint shows that picture with the hairline XOR-ed over it,
// and the strip with the thumb under the hairline. A drag on the strip is the rule's own: it keeps the
// pointer on the strip's row and reports the velocity under it; the owner of the flow state decides
// whether to take that velocity and then stands the hairline there.
//
// The rule is also moved by keys once its owner has given it the focus (it is in no tab order): Left and
// Right step the hairline one column, Page Down and Page Up ten, Home and End go to the ends of the scales'
// span; each key reports the velocity of that column as a drag to it would. While it has the focus the
// strip's ground is yellow, the mark of the window's inputs. Assistive technology hears the rule as a
// slider: its value the velocity, its name what the readouts show, both given by the owner.
#pragma once

#include "hydraulics/flow_model.h"
#include "hydraulics/flow_unit.h"
#include "platform/pixel_canvas.h"
#include "scale/slide_rule.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace scale {

class SlideRuleWidget : public QWidget {
    Q_OBJECT
public:
    explicit SlideRuleWidget(QWidget* parent = nullptr);
    ~SlideRuleWidget() override;

    // Draws the scales for `state` in `unit` and stands the hairline on the state's velocity.
    void setState(const hydraulics::FlowState& state, hydraulics::FlowUnit unit);
    // Stands the hairline on the column of `velocity`; the scales stay as they are.
    void showVelocity(double velocity);
    // Stands the hairline on column x of the scale box (a velocity taken from a drag).
    void moveHairline(int x);

    // What the rule reads, for assistive technology: the velocity under the hairline (the slider's value)
    // with its readout text, and the name it is heard by. The owner gives it after every change of the
    // readouts and of their language; a new velocity is announced as a value change, a new name as a
    // name change.
    struct Reading {
        double velocity = 0; // m/s
        QString valueText;   // the velocity as shown, with its unit: "1,01 m/s"
        QString name; // "Geschwindigk. 1,01 m/s, Förderstrom 7,14 m³/h, Druckverlust 3,3 m pro 100 m"
    };
    void setReading(const Reading& reading);
    const Reading& reading() const { return reading_; }

    // The column of the scale box the hairline stands on.
    int hairlineX() const { return hairlineX_; }
    // Whether the pointer, pressed on the strip, has not been released yet.
    bool dragging() const { return dragging_; }
    // The width of one decade of velocity on the scales, in pixels: 0.1 m/s lies at x = 10.
    int decadeWidth() const { return rule_.decadeWidth(); }

    QWidget* scaleBox() const { return scaleBox_; }
    QWidget* thumbStrip() const { return thumbStrip_; }
    // What the two boxes show, at their pixel ratio: the scales with the hairline, the strip with the thumb.
    const QImage& scalePicture();
    const QImage& stripPicture();
    // The scales without the hairline as last drawn; each drawing gives a new image (a new cacheKey()).
    const QImage& scales();

signals:
    // The pointer was pressed on the strip; the drag begins once this signal has been handled.
    void dragStarted();
    // During a drag the pointer stands over column x (kept within the scales' span) of velocity `velocity`.
    void velocityDragged(float velocity, int x);
    void dragEnded();
    // A key (or assistive technology setting the value) asks for column x, within the scales' span, of
    // velocity `velocity`: the same as a drag to x.
    void velocityStepped(float velocity, int x);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Part;
    class Accessible;
    void paintPart(QWidget* part);
    bool showsFocus() const;
    int lastColumn() const; // of the scales' span: 10 m/s
    // Reports column x, kept within the scales' span, as a key's step.
    void stepTo(int x);
    void stepToVelocity(double velocity);
    void pressStrip();
    void moveOnStrip(int x);
    void releaseStrip();
    // Brings the pictures up to date: a new pixel ratio or state draws the scales again, a moved
    // hairline or new scales compose the shown pictures again.
    void updatePictures();

    QWidget* thumbStrip_ = nullptr;
    QWidget* scaleBox_ = nullptr;
    platform::PixelCanvas shownScales_;
    platform::PixelCanvas strip_;
    SlideRule rule_;
    QImage cleanScales_;  // the scales without the hairline, taken when scales() asks for them
    QImage focusedThumb_; // the thumb on the yellow of the focused strip
    hydraulics::FlowState state_;
    hydraulics::FlowUnit unit_ = hydraulics::FlowUnit::CubicMetresPerHour;
    int hairlineX_ = 1;
    std::optional<int> drawnHairlineX_; // where the hairline stands on the shown picture
    bool pictureMade_ = false;
    bool scalesStale_ = true;
    bool cleanScalesStale_ = true;
    bool pictureStale_ = true;
    bool dragging_ = false;
    Reading reading_;
};

} // namespace scale
