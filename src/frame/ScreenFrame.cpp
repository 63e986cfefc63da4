/*
 * Builds a content screen's frame and fits it to the screen size: coloured bands at top and
 * bottom, title, back button, list frame and, where the traits ask for them, two flowers. The
 * constructor makes the widgets with provisional geometry. The show steps then take colours and
 * title from the season entry and size the bands, and the paint steps place things by those sizes,
 * so the show steps have to come first.
 */
#include "frame/ScreenFrame.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A child widget fills no background of its own unless told to, so this flag is what makes the
// palette's Window colour visible; setPanelColour relies on it.
QWidget *colouredPanel(QWidget *parent, const QColor &colour)
{
    auto *w = new QWidget(parent);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}

void setPanelColour(QWidget *w, TColor colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(pal);
}

} // namespace

void applyLabelFont(QWidget *w, const QString &family, TColor color, int pointSize, bool bold)
{
    QFont f = w->font();
    f.setFamily(family);
    f.setPointSize(pointSize);
    f.setBold(bold);
    f.setItalic(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    w->setFont(f);
    QPalette pal = w->palette();
    // Labels draw with WindowText, item views and edits with Text, so both are set.
    pal.setColor(QPalette::WindowText, toQColor(color));
    pal.setColor(QPalette::Text, toQColor(color));
    w->setPalette(pal);
    if (auto *label = qobject_cast<QLabel *>(w))
        label->adjustSize();
}

ContentScreen::ContentScreen(const FrameTraits &traits, QWidget *parent)
    : Screen(parent), m_traits(traits)
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    Panel = colouredPanel(this, Qt::white);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel);

    // Pictures first: they lie beneath the bands and lists.
    if (traits.flowers) {
        ImgFlower2 = new Picture(Panel);
        BuiltinArt::show(ImgFlower2, QStringLiteral("flower2.png"));
        ImgFlower2->setGeometry(608, 488, 105, 105);
        ImgFlower = new Picture(Panel);
        BuiltinArt::show(ImgFlower, QStringLiteral("flower.png"));
        ImgFlower->setGeometry(488, 488, 105, 105);
    }
    imgList = new Picture(Panel);
    imgList->setStretch(true);
    BuiltinArt::show(imgList, traits.opaqueListFrame ? QStringLiteral("listframe.jpg")
                                                     : QStringLiteral("listframe.png"));

    // Green lasts only until showFrameTop and showFrameBottom give the bands the season entry's
    // colour.
    BottomPanel = colouredPanel(Panel, QColor(0, 255, 0));
    BottomPanel->setGeometry(0, 593, 1201, 100);
    TopPanel = colouredPanel(Panel, QColor(0, 255, 0));
    TopPanel->setGeometry(0, 0, 1201, 100);

    lbTitle = new Label(QStringLiteral("lbTitle"), TopPanel);
    lbTitle->adjustSize();

    ImageBack = new Picture(TopPanel);
    ImageBack->setObjectName(QStringLiteral("ImageBack"));
    BuiltinArt::show(ImageBack, QStringLiteral("back.png"));
    ImageBack->setGeometry(10, 24, traits.backButtonSize.width(), traits.backButtonSize.height());
    ImageBack->setCursor(Qt::PointingHandCursor);
    ImageBack->setAccessibleName(QStringLiteral("Zpět na obrázkové menu"));
    // Through handler, an error in ImageBackClick ends in the program's error box instead of
    // travelling through Qt's signal code.
    connect(ImageBack, &Picture::clicked, this, handler(this, &ContentScreen::ImageBackClick));
}

int ContentScreen::SW() const
{
    return ScreenMetrics::width();
}

int ContentScreen::SH() const
{
    return ScreenMetrics::height();
}

void ContentScreen::raiseWindowedControls()
{
    for (QObject *child : Panel->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !qobject_cast<Picture *>(w) && !qobject_cast<QLabel *>(w))
            w->raise();
    }
}

// Starts the title again at 35 points, since fitTitle only shrinks it. The new text goes in after
// the fitting, and in bold, so it can still be too wide here; paintFrameTitle fits it again with
// the real text.
void ContentScreen::showFrameTop()
{
    const TSeason &e = entry();
    const int band = Layout::bandHeight(SH());
    setPanelColour(TopPanel, e.PanelColor);
    TopPanel->resize(SW(), band);

    const Layout::ListFrame lf = Layout::listFrame(SH(), band);
    // Keeps x: the left edge depends on the frame's width, so paintFrameBegin sets it later and
    // keeps the top set here.
    imgList->setGeometry(imgList->x(), lf.top, lf.width, lf.height);

    // The fitting measures the text the label still shows from the last showing.
    QFont f = lbTitle->font();
    f.setFamily(QStringLiteral("Crimson Text"));
    f.setPointSize(35);
    lbTitle->setFont(f);
    QPalette pal = lbTitle->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lbTitle->setPalette(pal);
    lbTitle->adjustSize();
    fitTitle();
    f = lbTitle->font();
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    lbTitle->setFont(f);
    lbTitle->setText(e.Title);
    lbTitle->adjustSize();
    placeTitle();
}

void ContentScreen::showFrameBottom()
{
    setPanelColour(BottomPanel, entry().PanelColor);
    BottomPanel->resize(SW(), Layout::bandHeight(SH()));
}

void ContentScreen::showFrameFlowers()
{
    if (!m_traits.flowers)
        return;
    ImgFlower->setGeometry(Layout::flowerRect(SH()));
    ImgFlower2->setGeometry(Layout::flower2Rect(SW()));
}

void ContentScreen::paintFrameBegin()
{
    // Reads the band's height, so showFrameBottom must have resized it to this screen first.
    BottomPanel->move(0, Layout::bottomBandTop(Panel->height(), BottomPanel->height()));
    imgList->move(Layout::listFrameLeft(SW(), imgList->width(), m_traits.listFrameOffset),
                  imgList->y());
}

void ContentScreen::placeBackButton()
{
    ImageBack->move(ImageBack->x(), Layout::backButtonTop(TopPanel->height()));
}

void ContentScreen::paintFrameTitle()
{
    fitTitle();
    placeTitle();
}

// Drops one point at a time until the title leaves at least 100 pixels of the screen's width free:
// on a screen 1280 wide, a title of 1180 stays and one of 1181 loses a point.
void ContentScreen::fitTitle()
{
    // Never below 1 point, however narrow the screen.
    while (lbTitle->width() > SW() - 100 && lbTitle->font().pointSize() > 1) {
        QFont f = lbTitle->font();
        f.setPointSize(f.pointSize() - 1);
        lbTitle->setFont(f);
        lbTitle->adjustSize();
    }
}

void ContentScreen::placeTitle()
{
    lbTitle->move(Layout::titlePos(SW(), TopPanel->height(), lbTitle->width(), lbTitle->height()));
}

// If beforeBack throws, the menu is not reached and the screen stays.
void ContentScreen::ImageBackClick()
{
    beforeBack();
    Navigation::backToMenu(this);
}
