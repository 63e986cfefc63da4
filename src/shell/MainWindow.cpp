#include "shell/MainWindow.h"

#include "art/BuiltinArt.h"
#include "frame/Navigator.h"
#include "frame/Screen.h"
#include "platform/Application.h"
#include "platform/FontResources.h"
#include "rules/Book.h"
#include "rules/ContentTree.h"
#include "rules/Season.h"
#include "shell/AboutBox.h"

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

MainWindow::MainWindow(Navigator &navigator, Book &book)
    : m_icon([this] {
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

    // The screens' commands, each with the entry of the season table it opens; a separator
    // before the magic box.
    const struct
    {
        const char *text;
        SeasonEntry opens;
        QAction *MainWindow::*member;
    } commands[] = {
        {QT_TR_NOOP("&Celý rok"), SeasonEntry::WholeYear, &MainWindow::m_wholeYearAction},
        {QT_TR_NOOP("&Jaro"), SeasonEntry::Spring, &MainWindow::m_springAction},
        {QT_TR_NOOP("&Léto"), SeasonEntry::Summer, &MainWindow::m_summerAction},
        {QT_TR_NOOP("&Podzim"), SeasonEntry::Autumn, &MainWindow::m_autumnAction},
        {QT_TR_NOOP("&Zima"), SeasonEntry::Winter, &MainWindow::m_winterAction},
        {QT_TR_NOOP("&Kouzelná krabička"), SeasonEntry::MagicBox, &MainWindow::m_magicBoxAction},
        {QT_TR_NOOP("&Omalovánky"), SeasonEntry::ColoringBook, &MainWindow::m_coloringBookAction},
    };
    for (const auto &c : commands) {
        if (c.opens == SeasonEntry::MagicBox)
            m_appMenu->addSeparator();
        this->*c.member = m_appMenu->addAction(
            tr(c.text), this, handler([&navigator, entry = c.opens] { navigator.open(entry); }));
    }
    m_appMenu->addSeparator();
    m_quitAction = m_appMenu->addAction(tr("&Ukončit"), this, handler(this, &MainWindow::quit));
    connect(m_aboutAction, &QAction::triggered, this, handler(this, &MainWindow::showAbout));
    // Where the window manager puts the window when it is restored; it starts maximised.
    resize(restoredSize());

    m_fonts = std::make_unique<FontResources>(book.names(), fontFiles);
    m_aboutBox = new AboutBox(this);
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
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}
