#include "screens/ColoringBookUnit.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/PagePrinter.h"
#include "platform/Picture.h"
#include "platform/PictureFiles.h"
#include "platform/ScrollBar.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/ProgramError.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

void setBackground(QWidget *w, TColor colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(pal);
}

// The files of the preview folder in name order. Folders are skipped, and so are hidden files
// (names starting with "."), which desktops and other systems leave in folders.
QFileInfoList previewFiles()
{
    return QDir(ContentTree::resolve(ContentTree::PreviewFolder))
        .entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// The size adjustSize gives a page label with `text` in `font`, measured on a label of the
// screen's own that is never shown. The page labels say the same in the same fonts showing
// after showing, and measuring a text costs more than the rest of a thumbnail.
QSize labelSize(QLabel *measure, const QFont &font, const QString &text)
{
    static QHash<QString, QSize> measured;
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto found = measured.constFind(key);
    if (found != measured.cend())
        return *found;
    measure->setFont(font);
    measure->setText(text);
    measure->adjustSize();
    if (measured.size() > 4096)
        measured.clear();
    measured.insert(key, measure->size());
    return measure->size();
}

} // namespace

Thumbnail::Thumbnail(QWidget *parent) : Picture(parent)
{
    setAutoFillBackground(true);
    setBackground(this, TColoringBookForm::ThumbColour);
    setGeometry(0, 0, 150, 137);
    image = new Picture(this);
    image->setGeometry(0, 0, 150, 106);
    // Clicks and hover on the picture and the label belong to the whole thumbnail.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    pageLabel = new Label(this);
    pageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // White, 12 points, regular: set in full, so that nothing comes from the grid's bold font.
    applyLabelFont(pageLabel, QStringLiteral("Crimson Text"), 0xFFFFFF, 12, false);
    pageLabel->hide();
}

void Thumbnail::setTag(int tag)
{
    Tag = tag;
    image->Tag = tag;
}

void Thumbnail::focusInEvent(QFocusEvent *e)
{
    Picture::focusInEvent(e);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(this);
            break;
        }
}

TColoringBookForm::TColoringBookForm(std::unique_ptr<PagePrinter> printer, QWidget *parent)
    : ContentScreen(FrameKind::ColoringBook, parent),
      m_printer(printer ? std::move(printer) : std::make_unique<PagePrinter>()),
      m_readLater([this] { Application::runHandler([this] { readLaterPictures(); }); })
{
    setObjectName(QStringLiteral("ColoringBookForm"));
    ImgList2 = new Picture(Panel);
    ImgList2->setStretch(true);
    BuiltinArt::show(ImgList2, QStringLiteral("listframe.png"));
    ImagePreview = new Picture(Panel);
    ImagePreview->setObjectName(QStringLiteral("ImagePreview"));
    ImagePreview->setStretch(true);
    ImagePrint = new Picture(Panel);
    ImagePrint->setObjectName(QStringLiteral("ImagePrint"));
    BuiltinArt::show(ImagePrint, QStringLiteral("print.png"));
    ImagePrint->resize(57, 33);
    ImagePrint->setCursor(Qt::PointingHandCursor);
    ImagePrint->setAccessibleName(QStringLiteral("Tisk"));
    ImagePrint->hide();
    connect(ImagePrint, &Picture::clicked, this,
            handler(this, &TColoringBookForm::ImagePrintClick));

    ScrollBox1 = new QScrollArea(Panel);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBar(new ScrollBar(Qt::Vertical, ScrollBox1));
    ScrollBox1->setWidget(new QWidget);
    ScrollBox1->widget()->resize(0, 0);
    ScrollBox1->verticalScrollBar()->setSingleStep(8);
    ScrollBox1->viewport()->installEventFilter(this);
    m_measure = new QLabel(this);
    m_measure->hide();
    raiseWindowedControls();
    hide();
    FormCreate();
}

TColoringBookForm::~TColoringBookForm() = default;

void TColoringBookForm::FormCreate()
{
    fillSeasonEntries(ColoringBook, ColoringBook);
}

void TColoringBookForm::FormShow()
{
    showFrameTop();
    applyLabelFont(ScrollBox1, QStringLiteral("Crimson Text"), 0x404040, 12, true);
    ScrollBox1->resize(imgList->width() - 60, imgList->height() - 85);
    showFrameBottom();
    showFrameFlowers();
    buildGrid();
}

Thumbnail *TColoringBookForm::thumbnail(int n)
{
    if (n <= m_thumbnails.size())
        return m_thumbnails[n - 1];
    auto *panel = new Thumbnail(ScrollBox1->widget());
    connect(panel, &Thumbnail::clicked, this, handler([this, panel] { Image1Click(panel->Tag); }));
    connect(panel, &Thumbnail::mouseEntered, this,
            handler([this, panel] { Panel1MouseEnter(panel); }));
    connect(panel, &Thumbnail::mouseLeft, this,
            handler([this, panel] { Panel1MouseLeave(panel); }));
    m_thumbnails.append(panel);
    return panel;
}

void TColoringBookForm::buildGrid()
{
    // Every showing lists the folder anew and reads every thumbnail's picture again. The panels
    // of earlier showings are used again, from the first; those not needed stay hidden.
    m_unread.clear();
    for (Thumbnail *panel : std::as_const(m_thumbnails))
        panel->hide();
    ImagePanel.clear();

    const QFileInfoList files = previewFiles();
    const int columns = Layout::thumbColumns(ScrollBox1->width());
    ScrollBox1->widget()->resize(Layout::thumbGridSize(int(files.size()), columns));
    // The pictures in sight are read before the screen is first painted, decoded on the other
    // cores while this thread places the panels; the rest are read just after that paint.
    const QRect inSight(QPoint(ScrollBox1->horizontalScrollBar()->value(),
                               ScrollBox1->verticalScrollBar()->value()),
                        ScrollBox1->size());
    const auto seen = [&](int n) {
        return QRect(Layout::thumbCell(n, columns), Layout::ThumbSize).intersects(inSight);
    };
    QStringList now;
    for (int n = 1; n <= files.size(); ++n)
        if (seen(n))
            now.append(files[n - 1].filePath());
    PicturePrefetch prefetch(now);

    for (int n = 1; n <= files.size(); ++n) {
        const QFileInfo &file = files[n - 1];
        Thumbnail *panel = thumbnail(n);
        panel->setTag(n);
        if (panel->palette().color(QPalette::Window) != toQColor(ThumbColour))
            setBackground(panel, ThumbColour);
        panel->move(Layout::thumbCell(n, columns));
        const QString text = QStringLiteral("strana ") + Layout::pageText(file.fileName());
        panel->setAccessibleName(text);
        panel->pageLabel->hide();
        panel->image->clear();
        ImagePanel.append(panel);
        panel->show();

        if (seen(n)) {
            try {
                panel->image->loadFromFile(file.filePath(), &prefetch);
            } catch (...) {
                // Pictures before this one that are still to be read are read first, so that
                // the grid ends at the first that cannot be read.
                readLaterPictures();
                endGridAt(n);
                throw;
            }
        } else {
            m_unread.append({n, file.filePath()});
        }

        // The label is placed by its size in the scroll box's font and then keeps its place
        // in its own, smaller font.
        const QSize placed = labelSize(m_measure, ScrollBox1->font(), text);
        panel->pageLabel->setText(text);
        panel->pageLabel->setGeometry(QRect(QPoint(panel->width() / 2 - placed.width() / 2 - 1,
                                                   panel->height() - placed.height() + 2),
                                            labelSize(m_measure, panel->pageLabel->font(), text)));
        panel->pageLabel->show();
    }
    if (!m_unread.isEmpty())
        m_readLater.request();
}

void TColoringBookForm::readLaterPictures()
{
    const QList<std::pair<int, QString>> unread = std::exchange(m_unread, {});
    QStringList paths;
    for (const auto &[n, path] : unread)
        paths.append(path);
    PicturePrefetch prefetch(paths);
    for (const auto &[n, path] : unread) {
        try {
            ImagePanel[n - 1]->image->loadFromFile(path, &prefetch);
        } catch (...) {
            endGridAt(n);
            throw;
        }
    }
}

void TColoringBookForm::endGridAt(int n)
{
    // The thumbnail whose picture cannot be read stays, empty and without its label; the
    // thumbnails after it go.
    m_unread.clear();
    ImagePanel[n - 1]->pageLabel->hide();
    for (qsizetype i = n; i < ImagePanel.size(); ++i)
        ImagePanel[i]->hide();
    ImagePanel.resize(n);
    ScrollBox1->widget()->resize(
        Layout::thumbGridSize(n, Layout::thumbColumns(ScrollBox1->width())));
}

void TColoringBookForm::Image1Click(int tag)
{
    ImagePrint->show();
    ImagePrint->raise();
    for (const QFileInfo &file : previewFiles()) {
        bool ok = false;
        const int number = file.fileName().left(2).toInt(&ok);
        if (!ok)
            throw ProgramError(
                QStringLiteral("Název omalovánky „%1“ nezačíná dvoumístným číslem stránky.")
                    .arg(file.fileName()));
        if (number == tag) {
            ImagePreview->loadFromFile(ContentTree::page(file.fileName()));
            ImageFileName = file.fileName();
        }
    }
}

void TColoringBookForm::Panel1MouseEnter(Thumbnail *panel)
{
    setBackground(panel, ThumbHoverColour);
}

void TColoringBookForm::Panel1MouseLeave(Thumbnail *panel)
{
    setBackground(panel, ThumbColour);
}

bool TColoringBookForm::FormMouseWheel(int wheelDelta, QPoint globalPos)
{
    const QPoint local = ScrollBox1->viewport()->mapFromGlobal(globalPos);
    if (!ScrollBox1->viewport()->rect().contains(local))
        return false;
    const int lines = QApplication::wheelScrollLines();
    QScrollBar *bar = ScrollBox1->verticalScrollBar();
    for (int i = 0; i < lines; ++i)
        bar->triggerAction(wheelDelta > 0 ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
    return true;
}

bool TColoringBookForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0)
            return false; // a sideways turn is left to the scroll box
        return FormMouseWheel(delta, wheel->globalPosition().toPoint());
    }
    return ContentScreen::eventFilter(watched, event);
}

void TColoringBookForm::FormHide()
{
    m_unread.clear();
    m_readLater.cancel();
    ImagePrint->hide();
    ImagePreview->clear();
    ImageFileName.clear();
    // The next showing reads every thumbnail's picture again: none is kept meanwhile.
    for (Thumbnail *panel : std::as_const(ImagePanel)) {
        panel->hide();
        panel->image->clear();
    }
}

void TColoringBookForm::FormPaint()
{
    paintFrameBegin();
    const Layout::ColoringBookPlacement p = Layout::coloringBook(SW(), imgList->geometry());
    ScrollBox1->move(p.scrollBox);
    placeBackButton();
    ImgList2->setGeometry(p.previewFrame);
    ImagePreview->setGeometry(p.preview);
    ImagePrint->move(p.print);
    paintFrameTitle();
}

void TColoringBookForm::ImagePrintClick()
{
    const QImage page = PictureFiles::read(ContentTree::page(ImageFileName));
    m_printer->printPage(page, QStringLiteral("Pimpoly - omalovánka"));
}
