/*
 * Implements the window-test fixture. SetUp fixes the locale and user language, records message
 * boxes into `messages`, builds the window set, shows the main window and looks up its controls by
 * objectName; TearDown undoes this. The input helpers send QTest events and then process pending
 * events, so the window's handlers have run before a test checks the result. runDialog depends on
 * a zero-delay timer firing inside the dialog's modal loop. The thumb-strip helpers share the last
 * x, so a release lands where the drag ended.
 */
#include "tests/gui/window_fixture.h"

#include "platform/user_language.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

void InstallModalWatchdog()
{
    // The static pointer makes a second call do nothing; the timer's parent is qApp, so it lives
    // as long as the application.
    static QTimer* timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(qApp);
    static int openTicks = 0;
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        // Counts consecutive 100 ms ticks with a modal widget open; any tick without one resets
        // the count, so 50 ticks means about 5 s.
        openTicks = modal ? openTicks + 1 : 0;
        if (openTicks >= 50) { // 5 s
            ADD_FAILURE() << "an unexpected modal dialog stayed open: " << modal->objectName().toStdString();
            modal->close();
            openTicks = 0;
        }
    });
    timer->start(100);
}

void WindowTest::SetUp()
{
    messages.clear();
    QLocale::setDefault(locale);
    // The id is copied into the lambda, so the source keeps returning the language chosen at
    // SetUp.
    const std::uint16_t id = userLanguage;
    platform::SetUserLanguageIdSource([id] { return id; });
    platform::SetMessageBoxHook([this](const platform::MessageRecord& m) { messages.push_back(m); });
    windows = CreateWindowSet();
    mainWindow = windows->mainWindow;
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow);
    // An ASSERT failure returns from SetUp, so none of the control lookups below run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    QApplication::processEvents();

    flowEdit = find<QLineEdit>(mainWindow, "EQ");
    diameterEdit = find<QLineEdit>(mainWindow, "ED");
    viscosityEdit = find<QLineEdit>(mainWindow, "Eny");
    zetaEdit = find<QLineEdit>(mainWindow, "EZeta");
    lengthEdit = find<QLineEdit>(mainWindow, "ELaen");
    flowLabel = find<QLabel>(mainWindow, "Label1");
    referenceLengthLabel = find<QLabel>(mainWindow, "Label5");
    partialFlowLabel = find<QLabel>(mainWindow, "Label9");
    viscosityUnit = find<QLabel>(mainWindow, "Label12");
    headLossReadout = find<QLabel>(mainWindow, "LbDh");
    velocityReadout = find<QLabel>(mainWindow, "Lbv");
    roughnessReadout = find<QLabel>(mainWindow, "Lbk");
    roughnessSpin = find<platform::UpDownButtons>(mainWindow, "SpinButton1");
    scaleBox = find<QWidget>(mainWindow, "PaintBox1");
    thumbStrip = find<QWidget>(mainWindow, "PaintBox2");
    // The slide rule is taken as the scale box's parent rather than by name; the next assertion
    // checks that the strip belongs to it.
    slideRule = qobject_cast<scale::SlideRuleWidget*>(scaleBox->parentWidget());
    ASSERT_NE(slideRule, nullptr);
    ASSERT_EQ(slideRule->thumbStrip(), thumbStrip);
    statusHeader = find<platform::StatusHeader>(mainWindow, "Header1");
    unitToggle = find<platform::ToggleButton>(mainWindow, "Btn1");
    toolBar = find<QWidget>(mainWindow, "Panel1");
    zetaPanel = find<LossCoefficientPanel>(mainWindow, "Panel2");
    exitButton = find<platform::GlyphButton>(mainWindow, "BtnExit");
    openPartialFlowsButton = find<platform::GlyphButton>(mainWindow, "BtnMulti");
    closePartialFlowsButton = find<platform::GlyphButton>(mainWindow, "SpeedButton1");
    helpButton = find<platform::GlyphButton>(mainWindow, "BtnHelp");
    openZetaPanelButton = find<platform::GlyphButton>(mainWindow, "BtnZeta");
    closeZetaPanelButton = find<platform::GlyphButton>(mainWindow, "SpeedButton2");
    orificeButton = find<platform::GlyphButton>(mainWindow, "BtnBlende");
    loadUnitButton = find<platform::GlyphButton>(mainWindow, "BtnBW");
    languageButton = find<platform::GlyphButton>(mainWindow, "SpeedButton3");
}

void WindowTest::TearDown()
{
    // The windows are destroyed while the hook is still installed, so message boxes raised during
    // destruction are still recorded.
    windows.reset();
    platform::SetMessageBoxHook({});
    platform::SetUserLanguageIdSource({});
    QLocale::setDefault(QLocale::c());
}

void WindowTest::clickInto(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    QApplication::processEvents();
}

void WindowTest::typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    // Clears the edit through a key event rather than setText, so the edit's key handling sees the
    // deletion as well as the typed text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void WindowTest::pressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
}

void WindowTest::pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

void WindowTest::press(const char* key)
{
    // Only the first key combination of the sequence is used; "Ctrl+Shift+C" parses as one
    // combination.
    const QKeyCombination combination = QKeySequence(QString::fromLatin1(key))[0];
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    QApplication::processEvents();
}

void WindowTest::runDialog(const char* key, QWidget* dialog, const std::function<void()>& inside,
                           const char* closeKey)
{
    bool wasModal = false;
    // The timer fires once the dialog's modal loop processes events, while press(key) is still
    // inside the handler. If the key opens no dialog, the timer fires in press's processEvents
    // instead, and wasModal stays false.
    QTimer::singleShot(0, [this, dialog, inside, closeKey, &wasModal] {
        wasModal = QApplication::activeModalWidget() == dialog;
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        inside();
        press(closeKey);
    });
    press(key);
    // The key is printed so that a failure shows which dialog did not open modally.
    EXPECT_TRUE(wasModal) << key;
    EXPECT_FALSE(dialog->isVisible()) << closeKey;
    QApplication::setActiveWindow(mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    QApplication::processEvents();
}

void WindowTest::clickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    QApplication::processEvents();
}

void WindowTest::pressStrip(int x)
{
    stripX_ = x;
    // Each strip helper uses y = 8.
    QTest::mousePress(thumbStrip, Qt::LeftButton, {}, QPoint(x, 8));
    QApplication::processEvents();
}

void WindowTest::moveOnStrip(int x)
{
    stripX_ = x;
    QTest::mouseMove(thumbStrip, QPoint(x, 8)); // with the button held: a move event carrying it
    QApplication::processEvents();
}

void WindowTest::releaseStrip()
{
    // Releases at stripX_, the x last given to pressStrip or moveOnStrip.
    QTest::mouseRelease(thumbStrip, Qt::LeftButton, {}, QPoint(stripX_, 8));
    QApplication::processEvents();
}

void WindowTest::hoverStrip(int x)
{
    const QPoint at(x, 8);
    // The event is built by hand with no buttons, so the strip sees a plain hover rather than part
    // of a drag.
    QMouseEvent move(QEvent::MouseMove, at, thumbStrip->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(thumbStrip, &move);
    QApplication::processEvents();
}

platform::GlyphButton* WindowTest::partialFlowButton(const char* name) const
{
    return find<platform::GlyphButton>(mainWindow, name);
}

QWidget* WindowTest::focused() const
{
    return QApplication::focusWidget();
}

QString NotificationText(QWidget* window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    // Returns the Name text of the first direct child with the Notification role.
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->role() == QAccessible::Notification)
            return child->text(QAccessible::Name);
    }
    return {};
}
