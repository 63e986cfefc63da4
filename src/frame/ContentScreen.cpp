/*
 * Builds the frame of a content screen once, in the constructor: a white panel with coloured bands
 * at top and bottom, a title, a back button, a list frame and, where the traits ask for them, two
 * flowers. The showFrame methods then take colours, the title and sizes from the current entry and
 * the screen, and the paint and place methods position the parts from those sizes. Sizes therefore
 * have to be set before positions, and the bottom band placed before a list is fitted above it.
 */
#include "frame/ContentScreen.h"

#include "art/BuiltinArt.h"
#include "frame/Navigator.h"
#include "platform/Application.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *colouredPanel(QWidget *parent, const QColor &colour)
{
    auto *w = new QWidget(parent);
    // A plain child widget does not paint its palette's window colour unless it is told to fill
    // its background.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    return w;
}

// Changes the palette only; the colour shows because colouredPanel() turned the background filling
// on.
void setPanelColour(QWidget *w, BgrColour colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(pal);
}

} // namespace

void applyLabelFont(QWidget *w, const QString &family, BgrColour color, int pointSize, bool bold)
{
    QFont f = w->font();
    f.setFamily(family);
    f.setPointSize(pointSize);
    f.setBold(bold);
    f.setItalic(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    w->setFont(f);
    QPalette pal = w->palette();
    // Both roles are set because labels draw their text with WindowText, while edit fields and
    // item views use Text.
    pal.setColor(QPalette::WindowText, toQColor(color));
    pal.setColor(QPalette::Text, toQColor(color));
    w->setPalette(pal);
    // Only labels are fitted to their text; other widgets keep the size they were given.
    if (auto *label = qobject_cast<QLabel *>(w))
        label->adjustSize();
}

ContentScreen::ContentScreen(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                             const FrameTraits &traits, QWidget *parent)
    : Screen(navigator, parent), m_book(book), m_traits(traits)
{
    // The child widgets inherit this font unless they set their own.
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_clientPanel = colouredPanel(this, Qt::white);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_clientPanel);

    // Pictures first: they lie beneath the bands and lists.
    if (traits.flowers) {
        // Siblings stack in the order they are made, so the second flower lies beneath the first.
        // These positions hold until showFrameFlowers() sets new ones.
        m_flower2 = new Picture(m_clientPanel);
        art.show(m_flower2, BuiltinArt::Name::Flower2);
        m_flower2->setGeometry(608, 488, 105, 105);
        m_flower = new Picture(m_clientPanel);
        art.show(m_flower, BuiltinArt::Name::Flower);
        m_flower->setGeometry(488, 488, 105, 105);
    }
    m_listFrame = new Picture(m_clientPanel);
    m_listFrame->setStretch(true);
    art.show(m_listFrame, traits.opaqueListFrame ? BuiltinArt::Name::ListFrameOnWhite
                                                 : BuiltinArt::Name::ListFrame);

    // Provisional geometry: showFrameBottom() sets the band's size and paintFrameBegin() its top.
    m_bottomBand = colouredPanel(m_clientPanel, QColor(0, 255, 0));
    m_bottomBand->setGeometry(0, 593, 1201, 100);
    m_topBand = colouredPanel(m_clientPanel, QColor(0, 255, 0));
    m_topBand->setGeometry(0, 0, 1201, 100);

    // The title and the back button are children of the top band, so their positions are relative
    // to it and comparable with each other.
    m_titleLabel = new Label(QStringLiteral("lbTitle"), m_topBand);
    m_titleLabel->adjustSize();

    m_backButton = new PictureButton(m_topBand);
    m_backButton->setObjectName(QStringLiteral("ImageBack"));
    art.show(m_backButton, BuiltinArt::Name::Back);
    // The left edge of 10 stays for good, while placeBackButton() works out the top anew.
    m_backButton->setGeometry(10, 24, traits.backButtonSize.width(),
                              traits.backButtonSize.height());
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_backButton->setAccessibleName(tr("Zpět na obrázkové menu"));
    connect(m_backButton, &PictureButton::clicked, this, handler(this, &ContentScreen::goBack));
}

int ContentScreen::screenWidth() const
{
    return ScreenMetrics::width();
}

int ContentScreen::screenHeight() const
{
    return ScreenMetrics::height();
}

void ContentScreen::raiseWindowedControls()
{
    // Looks at the panel's direct children only, so the title and the back button, which lie
    // inside the top band, are not among them.
    for (QObject *child : m_clientPanel->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !qobject_cast<Picture *>(w) && !qobject_cast<QLabel *>(w))
            w->raise();
    }
}

void ContentScreen::showFrameTop()
{
    const Season &e = entry();
    const int band = Layout::bandHeight(screenHeight());
    setPanelColour(m_topBand, e.bandColour);
    m_topBand->resize(screenWidth(), band);

    const Layout::ListFrame lf = Layout::listFrame(screenHeight(), band);
    // Keeps the left edge, which paintFrameBegin() derives from the width set here.
    m_listFrame->setGeometry(m_listFrame->x(), lf.top, lf.width, lf.height);

    // The fitting measures the text the label still shows from the last showing.
    QFont f = m_titleLabel->font();
    f.setFamily(QStringLiteral("Crimson Text"));
    // Starts from 35 points at each showing, since fitTitle() only ever shrinks the font and an
    // earlier long title would otherwise keep it small.
    f.setPointSize(35);
    m_titleLabel->setFont(f);
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    m_titleLabel->setPalette(pal);
    m_titleLabel->adjustSize();
    fitTitle();
    // Read again from the label, as fitTitle() may have made it smaller; reusing the earlier copy
    // would bring back 35 points.
    f = m_titleLabel->font();
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    m_titleLabel->setFont(f);
    m_titleLabel->setText(e.title);
    m_titleLabel->adjustSize();
    // Comes last, because the position depends on the label's final size and on the band's height.
    placeTitle();
}

// Sets colour and size but not the position, which paintFrameBegin() derives from this height.
void ContentScreen::showFrameBottom()
{
    setPanelColour(m_bottomBand, entry().bandColour);
    m_bottomBand->resize(screenWidth(), Layout::bandHeight(screenHeight()));
}

void ContentScreen::showFrameFlowers()
{
    // Without the trait the constructor makes no flowers, so there is nothing to place.
    if (!m_traits.flowers)
        return;
    m_flower->setGeometry(Layout::flowerRect(screenHeight()));
    m_flower2->setGeometry(Layout::flower2Rect(screenWidth()));
}

// Needs the list frame's width from showFrameTop() and the band's height from showFrameBottom().
void ContentScreen::paintFrameBegin()
{
    m_bottomBand->move(0, Layout::bottomBandTop(m_clientPanel->height(), m_bottomBand->height()));
    m_listFrame->move(
        Layout::listFrameLeft(screenWidth(), m_listFrame->width(), m_traits.listFrameOffset),
        m_listFrame->y());
}

void ContentScreen::placeBackButton()
{
    m_backButton->move(m_backButton->x(), Layout::backButtonTop(m_topBand->height()));
}

// Leaves 60 pixels of the frame's width free: a frame 576 wide gets a list 516 wide.
void ContentScreen::sizeFrameList(QWidget *list)
{
    list->resize(m_listFrame->width() - 60, m_listFrame->height() - m_traits.listBottomMargin);
}

// Keeps the width the list already has and works out its height from its top and the bottom band's
// top, so paintFrameBegin() must have moved the band by then.
void ContentScreen::placeFrameList(QWidget *list, QPoint pos)
{
    list->setGeometry(pos.x(), pos.y(), list->width(),
                      Layout::listHeight(m_listFrame->height() - m_traits.listBottomMargin, pos.y(),
                                         m_bottomBand->y()));
}

// Fits the text now shown, in bold, which showFrameTop() did not measure. The size can only go
// down here.
void ContentScreen::paintFrameTitle()
{
    fitTitle();
    placeTitle();
}

// Takes off one point at a time until the title leaves 100 pixels of the screen's width free: on a
// screen 800 wide, until it is at most 700. The label is resized at each step because its width is
// what the loop tests.
void ContentScreen::fitTitle()
{
    // Never below 1 point, however narrow the screen.
    while (m_titleLabel->width() > screenWidth() - 100 && m_titleLabel->font().pointSize() > 1) {
        QFont f = m_titleLabel->font();
        f.setPointSize(f.pointSize() - 1);
        m_titleLabel->setFont(f);
        m_titleLabel->adjustSize();
    }
}

void ContentScreen::placeTitle()
{
    // QRect::right() is the last pixel inside, so a button at 10 and 50 wide gives 59, and adding
    // 1 gives 60, the first free pixel beside it.
    m_titleLabel->move(Layout::titlePos(screenWidth(), m_topBand->height(), m_titleLabel->width(),
                                        m_titleLabel->height(),
                                        m_backButton->geometry().right() + 1));
}

void ContentScreen::goBack()
{
    // Runs before the navigator is called, so an exception raised here keeps the screen from being
    // left.
    beforeBack();
    navigator().backToMenu(this);
}
