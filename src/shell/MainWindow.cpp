#include "shell/MainWindow.h"

#include "art/BuiltinArt.h"
#include "frame/Navigator.h"
#include "frame/Screen.h"
#include "platform/Application.h"
#include "platform/FontResources.h"
#include "rules/ContentTree.h"
#include "rules/Season.h"
#include "shell/Program.h"

#include <QChildEvent>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>

namespace {
// The client area of the restored window, the main menu not included.
constexpr QSize restoredClientSize(635, 299);
} // namespace

const QStringList MainWindow::fontFiles = [] {
    QStringList files;
    for (const QString &name : ContentTree::FontFiles)
        files << ContentTree::font(name);
    return files;
}();

HostPanel::HostPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

HostPanel::~HostPanel()
{
    for (qsizetype i = m_arrivals.size(); i-- > 0;)
        if (m_arrivals[i] && m_arrivals[i]->parent() == this)
            delete m_arrivals[i];
}

void HostPanel::childEvent(QChildEvent *e)
{
    QFrame::childEvent(e);
    if (e->added())
        m_arrivals.append(e->child());
}

void HostPanel::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    for (QObject *child : children())
        if (auto *screen = qobject_cast<Screen *>(child))
            screen->setGeometry(contentsRect());
}

MainWindow::MainWindow(Program &program)
    : m_program(program), m_icon([this] {
          QIcon icon;
          using BuiltinArt::Icon;
          for (Icon size : {Icon::Px16, Icon::Px32, Icon::Px48, Icon::Px256})
              icon.addFile(BuiltinArt::path(size));
          setWindowIcon(icon);
      })
{
    setWindowTitle(QStringLiteral("Pimpoly"));
    // A fixed frame with a system menu and minimise, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    m_menuBar = menuBar();
    m_appMenu = m_menuBar->addMenu(tr("&Aplikace"));
    m_aboutAction = m_menuBar->addAction(tr("O nás"));
    m_hostPanel = new HostPanel(this);
    setCentralWidget(m_hostPanel);

    m_wholeYearAction =
        m_appMenu->addAction(tr("&Celý rok"), this, handler(this, &MainWindow::openWholeYear));
    m_springAction =
        m_appMenu->addAction(tr("&Jaro"), this, handler(this, &MainWindow::openSpring));
    m_summerAction =
        m_appMenu->addAction(tr("&Léto"), this, handler(this, &MainWindow::openSummer));
    m_autumnAction =
        m_appMenu->addAction(tr("&Podzim"), this, handler(this, &MainWindow::openAutumn));
    m_winterAction =
        m_appMenu->addAction(tr("&Zima"), this, handler(this, &MainWindow::openWinter));
    m_appMenu->addSeparator();
    m_magicBoxAction = m_appMenu->addAction(tr("&Kouzelná krabička"), this,
                                            handler(this, &MainWindow::openMagicBox));
    m_coloringBookAction =
        m_appMenu->addAction(tr("&Omalovánky"), this, handler(this, &MainWindow::openColoringBook));
    m_appMenu->addSeparator();
    m_quitAction = m_appMenu->addAction(tr("&Ukončit"), this, handler(this, &MainWindow::quit));
    connect(m_aboutAction, &QAction::triggered, this, handler(this, &MainWindow::showAbout));
    // Where the window manager puts the window when it is restored; it starts maximised.
    resize(restoredSize());

    m_fonts = std::make_unique<FontResources>(program.book().names(), fontFiles);
}

MainWindow::~MainWindow()
{
    // The About box and the screens in the host panel draw in the book's fonts: they go here,
    // before m_fonts removes the fonts, not after it with the rest of the window's children.
    qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
    delete takeCentralWidget();
}

QSize MainWindow::restoredSize() const
{
    return restoredClientSize + QSize(0, m_menuBar->sizeHint().height());
}

void MainWindow::paintEvent(QPaintEvent *e)
{
    QMainWindow::paintEvent(e);
    if (!m_iconAsked) {
        m_iconAsked = true;
        m_icon.request();
    }
}

void MainWindow::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        keepFrame();
}

void MainWindow::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    keepFrame();
}

void MainWindow::keepFrame()
{
    // A fixed frame: restored, the window has its restored size, and dragging its edges does
    // not change it. The window manager is told only the smallest size, as it would not
    // maximise a window of one fixed size again; a larger size it gives the restored window
    // is taken back at once.
    if (m_unmanaged)
        return;
    if (windowState() != Qt::WindowNoState) {
        if (minimumSize() == restoredSize())
            setMinimumSize(0, 0);
        return;
    }
    if (minimumSize() != restoredSize())
        setMinimumSize(restoredSize());
    if (size() == restoredSize())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (windowState() == Qt::WindowNoState && size() != restoredSize())
                resize(restoredSize());
        },
        Qt::QueuedConnection);
}

void MainWindow::fillScreenIfUnmanaged()
{
    // A window manager frames the window it manages; an unmanaged one has no frame.
    if (!(windowState() & Qt::WindowMaximized) || size() != restoredSize() ||
        frameGeometry() != geometry())
        return;
    const QScreen *s = screen();
    if (!s)
        return;
    // Qt keeps a maximised window's size; nobody will restore this one, so it is given the
    // screen as a window of that size.
    m_unmanaged = true;
    setWindowState(Qt::WindowNoState);
    setGeometry(s->availableGeometry());
}

void MainWindow::quit()
{
    close();
}

void MainWindow::showAbout()
{
    AboutBox *credit = m_program.aboutBox();
    credit->show();
    credit->raise();
    credit->activateWindow();
}

void MainWindow::showSeason(SeasonEntry entry)
{
    m_program.navigator().showScreen(m_program.seasonPlayer(), m_program.seasonPlayer(), entry);
}

void MainWindow::openWholeYear()
{
    showSeason(SeasonEntry::WholeYear);
}

void MainWindow::openSpring()
{
    showSeason(SeasonEntry::Spring);
}

void MainWindow::openSummer()
{
    showSeason(SeasonEntry::Summer);
}

void MainWindow::openAutumn()
{
    showSeason(SeasonEntry::Autumn);
}

void MainWindow::openWinter()
{
    showSeason(SeasonEntry::Winter);
}

void MainWindow::openMagicBox()
{
    m_program.navigator().showScreen(m_program.magicBox(), m_program.magicBox(),
                                     SeasonEntry::MagicBox);
}

void MainWindow::openColoringBook()
{
    m_program.navigator().showScreen(m_program.coloringBook(), m_program.coloringBook(),
                                     SeasonEntry::ColoringBook);
}
