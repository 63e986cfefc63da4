#include "shell/MainUnit.h"

#include "art/BuiltinArt.h"
#include "frame/Screen.h"
#include "platform/Application.h"
#include "platform/FontResources.h"
#include "rules/ContentTree.h"
#include "rules/Season.h"
#include "shell/Program.h"

#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>

namespace {
// The client area of the restored window in the design, the main menu not included.
constexpr QSize restoredClientSize(635, 299);
} // namespace

const QStringList TMainForm::fontFiles = [] {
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

void HostPanel::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    for (QObject *child : children())
        if (auto *screen = qobject_cast<Screen *>(child))
            screen->setGeometry(contentsRect());
}

TMainForm::TMainForm(Program &program)
    : m_program(program), m_icon([this] {
          QIcon icon;
          for (const char *size : {"16", "32", "48", "256"})
              icon.addFile(
                  BuiltinArt::path(QStringLiteral("icon_%1.png").arg(QLatin1String(size))));
          setWindowIcon(icon);
      })
{
    setWindowTitle(QStringLiteral("Pimpoly"));
    // A fixed frame with a system menu and minimise, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    MainMenu = menuBar();
    Aplikace1 = MainMenu->addMenu(QStringLiteral("&Aplikace"));
    Ons1 = MainMenu->addAction(QStringLiteral("O nás"));
    Panel = new HostPanel(this);
    setCentralWidget(Panel);

    Celrok1 = Aplikace1->addAction(QStringLiteral("&Celý rok"), this,
                                   handler(this, &TMainForm::Celrok1Click));
    Jaro1 =
        Aplikace1->addAction(QStringLiteral("&Jaro"), this, handler(this, &TMainForm::Jaro1Click));
    Lto1 =
        Aplikace1->addAction(QStringLiteral("&Léto"), this, handler(this, &TMainForm::Lto1Click));
    Podzim1 = Aplikace1->addAction(QStringLiteral("&Podzim"), this,
                                   handler(this, &TMainForm::Podzim1Click));
    Zima1 =
        Aplikace1->addAction(QStringLiteral("&Zima"), this, handler(this, &TMainForm::Zima1Click));
    N1 = Aplikace1->addSeparator();
    Kouzelnkrabika1 = Aplikace1->addAction(QStringLiteral("&Kouzelná krabička"), this,
                                           handler(this, &TMainForm::Kouzelnkrabika1Click));
    Omalovnky1 = Aplikace1->addAction(QStringLiteral("&Omalovánky"), this,
                                      handler(this, &TMainForm::Omalovnky1Click));
    N2 = Aplikace1->addSeparator();
    Ukonit1 = Aplikace1->addAction(QStringLiteral("&Ukončit"), this,
                                   handler(this, &TMainForm::Ukonit1Click));
    connect(Ons1, &QAction::triggered, this, handler(this, &TMainForm::Ons1Click));
    // Where the window manager puts the window when it is restored; it starts maximised.
    resize(restoredSize());

    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::FormCreate()
{
    m_fonts = std::make_unique<FontResources>(fontFiles);
}

void TMainForm::FormDestroy()
{
    m_fonts.reset();
}

QSize TMainForm::restoredSize() const
{
    return restoredClientSize + QSize(0, MainMenu->sizeHint().height());
}

void TMainForm::paintEvent(QPaintEvent *e)
{
    QMainWindow::paintEvent(e);
    if (!m_iconAsked) {
        m_iconAsked = true;
        m_icon.request();
    }
}

void TMainForm::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        keepFrame();
}

void TMainForm::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    keepFrame();
}

void TMainForm::keepFrame()
{
    // A fixed frame: restored, the window has the design's size, and dragging its edges does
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

void TMainForm::fillScreenIfUnmanaged()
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

void TMainForm::Ukonit1Click()
{
    close();
}

void TMainForm::Ons1Click()
{
    TCreditForm &credit = m_program.CreditForm;
    credit.show();
    credit.raise();
    credit.activateWindow();
}

void TMainForm::showSeason(int tag)
{
    Navigation::showScreen(&m_program.PlaylistForm, &m_program.PlaylistForm, tag);
}

void TMainForm::Celrok1Click()
{
    showSeason(WholeYear);
}

void TMainForm::Jaro1Click()
{
    showSeason(Spring);
}

void TMainForm::Lto1Click()
{
    showSeason(Summer);
}

void TMainForm::Podzim1Click()
{
    showSeason(Autumn);
}

void TMainForm::Zima1Click()
{
    showSeason(Winter);
}

void TMainForm::Kouzelnkrabika1Click()
{
    Navigation::showScreen(&m_program.MagicBoxForm, &m_program.MagicBoxForm, MagicBox);
}

void TMainForm::Omalovnky1Click()
{
    Navigation::showScreen(&m_program.ColoringBookForm, &m_program.ColoringBookForm, ColoringBook);
}
