#include "screens/ColoringBookUnit.h"

#include "content/Layout.h"
#include "layouts/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/PagePrinter.h"
#include "platform/Picture.h"
#include "platform/ProgramError.h"
#include "platform/ScrollBar.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QString PreviewFolder = QStringLiteral("coloringbook/preview");
const QString PageFolder = QStringLiteral("coloringbook/");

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
    return QDir(PreviewFolder)
        .entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// Sizes a label to its text as adjustSize does. The page labels say the same in the same
// fonts showing after showing, and measuring a text costs more than the rest of a thumbnail.
void fitToText(QLabel *label)
{
    static QHash<QString, QSize> measured;
    const QString key = label->font().key() + QLatin1Char('\n') + label->text();
    const auto found = measured.constFind(key);
    if (found != measured.cend()) {
        label->resize(*found);
        return;
    }
    label->adjustSize();
    if (measured.size() > 4096)
        measured.clear();
    measured.insert(key, label->size());
}

} // namespace

Thumbnail::Thumbnail(int tag, QWidget *parent) : Picture(parent)
{
    Tag = tag;
    setAutoFillBackground(true);
    setBackground(this, TColoringBookForm::ThumbColour);
    setGeometry(0, 0, 150, 137);
    image = new Picture(this);
    image->Tag = tag;
    image->setGeometry(0, 0, 150, 106);
    // Clicks and hover on the picture and the label belong to the whole thumbnail.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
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
      m_printer(printer ? std::move(printer) : std::make_unique<PagePrinter>())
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

void TColoringBookForm::buildGrid()
{
    // The thumbnails of earlier showings are freed; every showing lists the folder anew.
    QWidget *grid = ScrollBox1->widget();
    qDeleteAll(ImagePanel);
    ImagePanel.clear();
    grid->resize(0, 0);

    const QFileInfoList files = previewFiles();
    // The thumbnails are decoded on other cores while this thread makes their panels.
    QStringList paths;
    for (const QFileInfo &file : files)
        paths.append(file.filePath());
    const PicturePrefetch prefetch(paths);
    const int columns = Layout::thumbColumns(ScrollBox1->width());
    int n = 1;
    for (const QFileInfo &file : files) {
        auto *panel = new Thumbnail(n, grid);
        panel->move(Layout::thumbCell(n, columns));
        panel->setAccessibleName(QStringLiteral("strana ") + Layout::pageText(file.fileName()));
        ImagePanel.append(panel);
        grid->resize(std::max(grid->width(), panel->geometry().right() + 1),
                     std::max(grid->height(), panel->geometry().bottom() + 1));
        panel->show();
        connect(panel, &Thumbnail::clicked, this,
                handler([this, panel] { Image1Click(panel->Tag); }));
        connect(panel, &Thumbnail::mouseEntered, this,
                handler([this, panel] { Panel1MouseEnter(panel); }));
        connect(panel, &Thumbnail::mouseLeft, this,
                handler([this, panel] { Panel1MouseLeave(panel); }));

        // A file the picture loader cannot read ends the grid here, its panel left empty.
        panel->image->loadFromFile(file.filePath());

        auto *label =
            new QLabel(QStringLiteral("strana ") + Layout::pageText(file.fileName()), panel);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFont(ScrollBox1->font());
        fitToText(label);
        label->move(panel->width() / 2 - label->width() / 2 - 1,
                    panel->height() - label->height() + 2);
        QFont own(QStringLiteral("Crimson Text"));
        own.setPointSize(12);
        own.setStyleStrategy(QFont::PreferAntialias);
        label->setFont(own);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        fitToText(label);
        label->show();
        panel->pageLabel = label;
        ++n;
    }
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
            ImagePreview->loadFromFile(PageFolder + file.fileName());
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
    ImagePrint->hide();
    ImagePreview->clear();
    ImageFileName.clear();
    for (Thumbnail *panel : std::as_const(ImagePanel))
        panel->hide();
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
    const QImage page = Picture::readImage(PageFolder + ImageFileName);
    m_printer->printPage(page, QStringLiteral("Pimpoly - omalovánka"));
}
