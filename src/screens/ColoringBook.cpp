#include "screens/ColoringBook.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/PagePrinter.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/PictureFiles.h"
#include "platform/ScrollBar.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/PageName.h"
#include "rules/ProgramError.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

void setBackground(QWidget *w, BgrColour colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(pal);
}

} // namespace

Thumbnail::Thumbnail(NameLookup &names, QWidget *parent) : PictureButton(parent)
{
    setAutoFillBackground(true);
    setBackground(this, ColoringBook::ThumbColour);
    setGeometry(0, 0, 150, 137);
    m_picture = new Picture(names, this);
    m_picture->setGeometry(0, 0, 150, 106);
    // A page's picture is drawn at its own size from the top-left corner; one larger than the
    // picture's place, made for screens of more pixels, is drawn smaller to fit it.
    m_picture->setProportional(true);
    // Clicks and hover on the picture and the label belong to the whole thumbnail.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pageLabel = new Label(this);
    m_pageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // White, 12 points, regular: set in full, so that nothing comes from the grid's bold font.
    applyLabelFont(m_pageLabel, QStringLiteral("Crimson Text"), 0xFFFFFF, 12, false);
    m_pageLabel->hide();
}

int Thumbnail::number() const
{
    return PageName::number(m_pageFile).value_or(0);
}

void Thumbnail::focusInEvent(QFocusEvent *e)
{
    PictureButton::focusInEvent(e);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(this);
            break;
        }
}

ColoringBook::ColoringBook(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                           std::unique_ptr<PagePrinter> printer, QWidget *parent)
    : ContentScreen(book, navigator, art, FrameKind::ColoringBook, parent),
      m_printer(printer ? std::move(printer) : std::make_unique<PagePrinter>()),
      m_readLater([this] { Application::runHandler([this] { readLaterPictures(); }); })
{
    setObjectName(QStringLiteral("ColoringBookForm"));
    m_previewFrame = new Picture(m_clientPanel);
    m_previewFrame->setStretch(true);
    art.show(m_previewFrame, BuiltinArt::Name::ListFrame);
    m_preview = new Picture(book.names(), m_clientPanel);
    m_preview->setObjectName(QStringLiteral("ImagePreview"));
    m_preview->setStretch(true);
    m_printButton = new PictureButton(m_clientPanel);
    m_printButton->setObjectName(QStringLiteral("ImagePrint"));
    art.show(m_printButton, BuiltinArt::Name::Print);
    m_printButton->resize(57, 33);
    m_printButton->setCursor(Qt::PointingHandCursor);
    m_printButton->setAccessibleName(tr("Tisk"));
    m_printButton->hide();
    connect(m_printButton, &PictureButton::clicked, this, handler(this, &ColoringBook::printPage));

    m_grid = new QScrollArea(m_clientPanel);
    m_grid->setObjectName(QStringLiteral("ScrollBox1"));
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setWidgetResizable(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBar(new ScrollBar(Qt::Vertical, m_grid));
    m_grid->setWidget(new QWidget);
    m_grid->widget()->resize(0, 0);
    m_grid->verticalScrollBar()->setSingleStep(8);
    m_grid->viewport()->installEventFilter(this);
    m_measure = new QLabel(this);
    m_measure->setTextFormat(Qt::PlainText);
    m_measure->hide();
    raiseWindowedControls();
    hide();
}

ColoringBook::~ColoringBook() = default;

void ColoringBook::onShown()
{
    showFrameTop();
    applyLabelFont(m_grid, QStringLiteral("Crimson Text"), 0x404040, 12, true);
    sizeFrameList(m_grid);
    showFrameBottom();
    showFrameFlowers();
    buildGrid();
}

Thumbnail *ColoringBook::thumbnail(int n)
{
    if (n <= m_thumbnails.size())
        return m_thumbnails[n - 1];
    auto *panel = new Thumbnail(book().names(), m_grid->widget());
    connect(panel, &Thumbnail::clicked, this,
            handler([this, panel] { choosePage(panel->pageFile()); }));
    connect(panel, &Thumbnail::mouseEntered, this,
            handler([this, panel] { thumbnailEntered(panel); }));
    connect(panel, &Thumbnail::mouseLeft, this, handler([this, panel] { thumbnailLeft(panel); }));
    m_thumbnails.append(panel);
    return panel;
}

QFileInfoList ColoringBook::previewFiles() const
{
    // Folders are skipped, and so are the files desktops leave in folders.
    return ContentTree::contentFiles(book().names().resolve(ContentTree::PreviewFolder));
}

void ColoringBook::buildGrid()
{
    // Every showing lists the folder anew and reads every thumbnail's picture again. The panels
    // of earlier showings are used again, from the first; those not needed stay hidden.
    m_unread.clear();
    for (Thumbnail *panel : std::as_const(m_thumbnails))
        panel->hide();
    m_shownThumbnails.clear();

    const QFileInfoList files = previewFiles();
    const int columns = Layout::thumbColumns(m_grid->width());
    m_grid->widget()->resize(Layout::thumbGridSize(int(files.size()), columns));
    // The pictures in sight are read before the screen is first painted, decoded on the other
    // cores while this thread places the panels; the rest are read just after that paint.
    const QRect inSight(
        QPoint(m_grid->horizontalScrollBar()->value(), m_grid->verticalScrollBar()->value()),
        m_grid->size());
    const auto seen = [&](int n) {
        return QRect(Layout::thumbCell(n, columns), Layout::ThumbSize).intersects(inSight);
    };
    QStringList now;
    for (int n = 1; n <= files.size(); ++n)
        if (seen(n))
            now.append(files[n - 1].filePath());
    // Decoded at the size they are drawn at, in the screen's device pixels.
    PicturePrefetch prefetch(book().names(), {});
    for (const QString &path : now)
        prefetch.addAtDrawSize(path, thumbnail(1)->pagePicture()->drawSizeRule());

    for (int n = 1; n <= files.size(); ++n) {
        const QFileInfo &file = files[n - 1];
        Thumbnail *panel = thumbnail(n);
        // The thumbnail opens the page its own name says: a page missing before it leaves a
        // gap in the numbers, not a shift.
        panel->setPageFile(file.fileName());
        if (panel->palette().color(QPalette::Window) != toQColor(ThumbColour))
            setBackground(panel, ThumbColour);
        panel->move(Layout::thumbCell(n, columns));
        const QString text = tr("strana %1").arg(PageName::label(file.fileName()));
        panel->setAccessibleName(text);
        panel->pageLabel()->hide();
        panel->pagePicture()->clear();
        m_shownThumbnails.append(panel);
        panel->show();

        if (seen(n)) {
            try {
                panel->pagePicture()->loadFromFile(file.filePath(), &prefetch);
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
        const QSize placed = labelSize(m_grid->font(), text);
        panel->pageLabel()->setText(text);
        panel->pageLabel()->setGeometry(QRect(QPoint(panel->width() / 2 - placed.width() / 2 - 1,
                                                     panel->height() - placed.height() + 2),
                                              labelSize(panel->pageLabel()->font(), text)));
        panel->pageLabel()->show();
    }
    if (!m_unread.isEmpty())
        m_readLater.request();
}

QSize ColoringBook::labelSize(const QFont &font, const QString &text)
{
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto found = m_labelSizes.constFind(key);
    if (found != m_labelSizes.cend())
        return *found;
    m_measure->setFont(font);
    m_measure->setText(text);
    m_measure->adjustSize();
    if (m_labelSizes.size() > 4096)
        m_labelSizes.clear();
    m_labelSizes.insert(key, m_measure->size());
    return m_measure->size();
}

void ColoringBook::readLaterPictures()
{
    const QList<std::pair<int, QString>> unread = std::exchange(m_unread, {});
    PicturePrefetch prefetch(book().names(), {});
    for (const auto &[n, path] : unread)
        prefetch.addAtDrawSize(path, m_shownThumbnails[n - 1]->pagePicture()->drawSizeRule());
    for (const auto &[n, path] : unread) {
        try {
            m_shownThumbnails[n - 1]->pagePicture()->loadFromFile(path, &prefetch);
        } catch (...) {
            endGridAt(n);
            throw;
        }
    }
}

void ColoringBook::endGridAt(int n)
{
    // The thumbnail whose picture cannot be read stays, empty and without its label; the
    // thumbnails after it go.
    m_unread.clear();
    m_shownThumbnails[n - 1]->pageLabel()->hide();
    for (qsizetype i = n; i < m_shownThumbnails.size(); ++i)
        m_shownThumbnails[i]->hide();
    m_shownThumbnails.resize(n);
    m_grid->widget()->resize(Layout::thumbGridSize(n, Layout::thumbColumns(m_grid->width())));
}

void ColoringBook::choosePage(const QString &fileName)
{
    m_printButton->show();
    m_printButton->raise();
    if (!PageName::number(fileName))
        throw ProgramError(
            tr("Název omalovánky „%1“ nezačíná dvoumístným číslem stránky.").arg(fileName));
    m_preview->loadFromFile(ContentTree::page(fileName));
    m_previewFile = fileName;
}

void ColoringBook::thumbnailEntered(Thumbnail *panel)
{
    setBackground(panel, ThumbHoverColour);
}

void ColoringBook::thumbnailLeft(Thumbnail *panel)
{
    setBackground(panel, ThumbColour);
}

bool ColoringBook::scrollGrid(int wheelDelta, QPoint globalPos)
{
    const QPoint local = m_grid->viewport()->mapFromGlobal(globalPos);
    if (!m_grid->viewport()->rect().contains(local))
        return false;
    const int steps = m_wheel.add(wheelDelta) * QApplication::wheelScrollLines();
    QScrollBar *bar = m_grid->verticalScrollBar();
    for (int i = 0; i < std::abs(steps); ++i)
        bar->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepSub
                                     : QAbstractSlider::SliderSingleStepAdd);
    return true;
}

bool ColoringBook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Where a touchpad reports pixels only, a notch is what it scrolls.
        const int delta =
            wheel->angleDelta().isNull()
                ? WheelNotches::eighthsOfPixels(wheel->pixelDelta().y(),
                                                QApplication::wheelScrollLines() *
                                                    m_grid->verticalScrollBar()->singleStep())
                : wheel->angleDelta().y();
        if (delta == 0)
            return false; // a sideways turn is left to the scroll box
        return scrollGrid(delta, wheel->globalPosition().toPoint());
    }
    return ContentScreen::eventFilter(watched, event);
}

void ColoringBook::onLeft()
{
    m_wheel.reset();
    m_unread.clear();
    m_readLater.cancel();
    m_printButton->hide();
    m_preview->clear();
    m_previewFile.clear();
    // The next showing reads every thumbnail's picture again: none is kept meanwhile.
    for (Thumbnail *panel : std::as_const(m_shownThumbnails)) {
        panel->hide();
        panel->pagePicture()->clear();
    }
}

void ColoringBook::layOut()
{
    paintFrameBegin();
    const Layout::ColoringBookPlacement p =
        Layout::coloringBook(screenWidth(), m_listFrame->geometry());
    placeFrameList(m_grid, p.scrollBox);
    placeBackButton();
    m_previewFrame->setGeometry(p.previewFrame);
    m_preview->setGeometry(p.preview);
    m_printButton->move(p.print);
    paintFrameTitle();
}

void ColoringBook::printPage()
{
    const QImage page = PictureFiles::read(book().names(), ContentTree::page(m_previewFile));
    m_printer->printPage(page, tr("Pimpoly - omalovánka"));
}
