#include "tests/gui/window_fixture.h"

#include "platform/user_language.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

void InstallModalWatchdog()
{
    static QTimer* timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(qApp);
    static int openTicks = 0;
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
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
    const std::uint16_t id = userLanguage;
    platform::SetUserLangIdSource([id] { return id; });
    platform::SetMessageBoxHook([this](const platform::MessageRecord& m) { messages.push_back(m); });
    windows = CreateWindowSet();
    mainWindow = windows->mainWindow;
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    QApplication::processEvents();
}

void WindowTest::TearDown()
{
    windows.reset();
    platform::SetMessageBoxHook({});
    platform::SetUserLangIdSource({});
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

void WindowTest::clickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
    QApplication::processEvents();
}

QWidget* WindowTest::focused() const
{
    return QApplication::focusWidget();
}
