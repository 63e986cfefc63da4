#include "ProgramWindows.h"
#include "TestSupport.h"
#include "XSession.h"

#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

// What a window manager does to the program's windows, on a real X server (Xvfb) with a real
// window manager (openbox), driven by xdotool as a user's mouse and keyboard would, and the
// error box of the real program started as from the desktop. Skipped where one of them is
// missing.
namespace {

XSession *session = nullptr;

// Runs xdotool with the given arguments, as the user's hands.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

// Records which events of some types a widget has received.
struct EventLog : QObject
{
    QList<int> seen;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Close ||
            (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape))
            seen << e->type();
        return false;
    }
};

} // namespace

class TestWindowManager : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;
    QRect fullMenu;

    // The middle of a window's title bar, on the screen.
    static QPoint titleBar(QWidget *w)
    {
        const QRect frame = w->windowHandle()->frameGeometry();
        return {frame.center().x(), frame.top() + w->windowHandle()->frameMargins().top() / 2};
    }
    // Whether the window manager has framed the window, as far as the program knows.
    static bool framed(QWidget *w) { return w->windowHandle()->frameMargins().top() > 0; }
    bool maximised()
    {
        return (mainWindow->windowState() & Qt::WindowMaximized) &&
               mainWindow->frameGeometry().size() == QSize(1920, 1080);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!session->why.isEmpty())
            QSKIP(qPrintable(session->why));
        QVERIFY2(haveSampleBook(), "the sample book is missing");
    }
    void init()
    {
        program = std::make_unique<Program>(sampleBook());
        QVERIFY(showWindowsOf(*program));
        QTRY_VERIFY(maximised());
        QTRY_VERIFY(framed(mainWindow));
        fullMenu = menu->geometry();
    }
    void cleanup() { program.reset(); }

    // Started from a launcher or a file manager, where no terminal shows standard error, with a
    // file where the book folder belongs: one window comes up, the error box, and the program
    // waits there; once it is closed the program ends with the status a terminal would be given.
    // (Qt's message box copies its text only on Windows; the text was looked at by hand.)
    void startErrorInABox()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("list.txt"))));
        QProcess pimpoly; // standard error is a pipe, as a launcher gives it
        pimpoly.setWorkingDirectory(dir.path());
        pimpoly.start(QStringLiteral(PIMPOLY_EXECUTABLE), {QStringLiteral("list.txt")});
        QVERIFY(pimpoly.waitForStarted());
        // What xdotool answers, a line each.
        const auto ask = [](const QStringList &arguments) {
            const ProcessRun r = runProcess(QStringLiteral("xdotool"), arguments);
            return r.outLines();
        };
        const QString pid = QString::number(pimpoly.processId());
        QVERIFY(!ask({"search", "--sync", "--onlyvisible", "--pid", pid}).isEmpty());
        QTest::qWait(500);
        const QStringList windows = ask({"search", "--onlyvisible", "--pid", pid});
        QCOMPARE(windows.size(), 1);
        QCOMPARE(ask({"getwindowname", windows.first()}), QStringList{"Pimpoly"});
        QCOMPARE(pimpoly.state(), QProcess::Running);
        QVERIFY(xdotool({"windowactivate", "--sync", windows.first()}));
        QVERIFY(xdotool({"key", "Return"}));
        QVERIFY(pimpoly.waitForFinished(10000));
        QCOMPARE(pimpoly.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pimpoly.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(pimpoly.readAllStandardError()).section('\n', 0, 0),
                 QStringLiteral("pimpoly: „list.txt“ není složka knihy, je to soubor."));
    }

    // Moved with the window manager, by its title bar or on the program's request, hidden by
    // "Ok" and shown again by "O nás": the box is where it was left.
    void aboutBoxKeepsItsPlace_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::addRow("dragged by its title bar") << true;
        QTest::addRow("moved by the window manager") << false;
    }
    void aboutBoxKeepsItsPlace()
    {
        QFETCH(bool, drag);
        mainWindow->aboutAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        // The window manager has framed it.
        QTRY_VERIFY(framed(aboutBox));
        QTRY_VERIFY(aboutBox->isActiveWindow());
        const QPoint centred = aboutBox->geometry().topLeft();
        const QPoint by(-300, -150);
        if (drag) {
            const QPoint from = titleBar(aboutBox), to = from + by;
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({from.x(), from.y()})));
            QVERIFY(xdotool({"mousedown", "1"}));
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({from.x() - 20, from.y() - 10})));
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({to.x(), to.y()})));
            QVERIFY(xdotool({"mouseup", "1"}));
        } else {
            const QPoint to = centred + by;
            QVERIFY(xdotool(QStringList{"windowmove", QString::number(aboutBox->winId())} +
                            numbers({to.x(), to.y()})));
        }
        QTRY_COMPARE(aboutBox->geometry().topLeft(), centred + by);
        QTest::mouseClick(aboutBox->okButton(), Qt::LeftButton);
        QVERIFY(aboutBox->isHidden());
        mainWindow->aboutAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        QTRY_COMPARE(aboutBox->geometry().topLeft(), centred + by);
    }

    // Esc and the window manager's close (its Alt+F4) reach the box and leave it open.
    void aboutBoxStaysOpen_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("event");
        QTest::addRow("Esc") << "Escape" << int(QEvent::KeyPress);
        QTest::addRow("window manager's close") << "alt+F4" << int(QEvent::Close);
    }
    void aboutBoxStaysOpen()
    {
        QFETCH(QString, keys);
        QFETCH(int, event);
        mainWindow->aboutAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        QTRY_VERIFY(aboutBox->isActiveWindow());
        EventLog log;
        aboutBox->installEventFilter(&log);
        QVERIFY(xdotool({QStringLiteral("key"), keys}));
        QTRY_VERIFY(log.seen.contains(event));
        QVERIFY(aboutBox->isVisible());
        QVERIFY(!aboutBox->isHidden());
    }

    // Restored by a double click on its title bar, the window has its restored size with its
    // title bar on the screen; its edges do not stretch it; a double click maximises it again
    // and the picture menu fills it as before.
    void restoredWindow()
    {
        QPoint title = titleBar(mainWindow);
        QVERIFY(xdotool(QStringList{"mousemove"} + numbers({title.x(), title.y()}) +
                        QStringList{"click", "--repeat", "2", "1"}));
        QTRY_VERIFY(!(mainWindow->windowState() & Qt::WindowMaximized));
        QTRY_COMPARE(mainWindow->size(), mainWindow->restoredSize());
        QCOMPARE(mainWindow->centralWidget()->size(), QSize(635, 299));
        QTRY_VERIFY(framed(mainWindow));
        const QRect frame = mainWindow->windowHandle()->frameGeometry();
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(frame.x())
                                                                         .arg(frame.y())
                                                                         .arg(frame.width())
                                                                         .arg(frame.height())));

        // Dragging the bottom right corner outwards and inwards.
        int resizes = 0;
        struct Counter : QObject
        {
            int *n;
            explicit Counter(int *count) : n(count) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Resize)
                    ++*n;
                return false;
            }
        } counter(&resizes);
        mainWindow->installEventFilter(&counter);
        for (const QPoint by : {QPoint(200, 150), QPoint(-200, -150)}) {
            resizes = 0;
            const QPoint corner = mainWindow->windowHandle()->frameGeometry().bottomRight();
            const QPoint start = corner + by / 10, end = corner + by;
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({corner.x(), corner.y()})));
            QVERIFY(xdotool({"mousedown", "1"}));
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({start.x(), start.y()})));
            QVERIFY(xdotool(QStringList{"mousemove"} + numbers({end.x(), end.y()})));
            QVERIFY(xdotool({"mouseup", "1"}));
            // Whether or not the window manager changes it first, it ends at its own size.
            (void)QTest::qWaitFor([&] { return resizes > 0; }, 2000);
            QTRY_COMPARE(mainWindow->size(), mainWindow->restoredSize());
        }
        mainWindow->removeEventFilter(&counter);

        title = titleBar(mainWindow);
        QVERIFY(xdotool(QStringList{"mousemove"} + numbers({title.x(), title.y()}) +
                        QStringList{"click", "--repeat", "2", "1"}));
        QTRY_VERIFY(maximised());
        QTRY_COMPARE(menu->geometry(), fullMenu);
        QCOMPARE(menu->tileBlock()->pos(), QPoint(508, 240));
    }
};

int main(int argc, char **argv)
{
    XSession x;
    session = &x;
    qputenv("QT_QPA_PLATFORM", x.why.isEmpty() ? "xcb" : "offscreen");
    Application app(argc, argv);
    TestWindowManager tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_windowmanager.moc"
