/*
 * Builds the picture menu from one table of tiles and fits it to the height it is given. The
 * constructor creates frame, title and tiles, each tile opening its table entry through the
 * navigator; showInHostPanel then docks the menu and lays it out. placeContent works out one scale
 * for title and tiles, and runs again on every resize, such as the one the host panel causes when
 * its own size changes. It starts from the table's full-size places each time, so repeated resizes
 * do not add up.
 */
#include "shell/PictureMenu.h"

#include "art/BuiltinArt.h"
#include "frame/ContentScreen.h"
#include "frame/Navigator.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"
#include "rules/Season.h"

#include <QLabel>
#include <QVBoxLayout>

// Nested in the class, so that the rows can name its private members. The constructor fills one
// tile pointer from each row; placeContent reads the same rows again for the unscaled place and
// flags.
struct PictureMenu::Tile
{
    PictureButton *PictureMenu::*member;
    const char *name;
    BuiltinArt::Name picture;
    const char *accessibleName;
    QRect place;
    bool proportional;
    bool stretch;
    SeasonEntry opens;
};

// In creation order: a later picture lies above an earlier one where they overlap.
const PictureMenu::Tile PictureMenu::tiles[] = {
    {&PictureMenu::m_summerTile,
     "imgSummer",
     BuiltinArt::Name::MenuSummer,
     QT_TRANSLATE_NOOP("PictureMenu", "Léto"),
     {550, 208, 235, 200},
     true,
     false,
     SeasonEntry::Summer},
    {&PictureMenu::m_springTile,
     "imgSpring",
     BuiltinArt::Name::MenuSpring,
     QT_TRANSLATE_NOOP("PictureMenu", "Jaro"),
     {352, -7, 210, 224},
     false,
     false,
     SeasonEntry::Spring},
    {&PictureMenu::m_winterTile,
     "imgWinter",
     BuiltinArt::Name::MenuWinter,
     QT_TRANSLATE_NOOP("PictureMenu", "Zima"),
     {129, 208, 241, 200},
     false,
     false,
     SeasonEntry::Winter},
    {&PictureMenu::m_autumnTile,
     "imgAutumn",
     BuiltinArt::Name::MenuAutumn,
     QT_TRANSLATE_NOOP("PictureMenu", "Podzim"),
     {344, 395, 218, 214},
     false,
     false,
     SeasonEntry::Autumn},
    {&PictureMenu::m_wholeYearTile,
     "imgYear",
     BuiltinArt::Name::MenuYear,
     QT_TRANSLATE_NOOP("PictureMenu", "Celý rok"),
     {360, 208, 200, 200},
     true,
     true,
     SeasonEntry::WholeYear},
    {&PictureMenu::m_magicBoxTile,
     "ImgMagicBox",
     BuiltinArt::Name::MenuMagicBox,
     QT_TRANSLATE_NOOP("PictureMenu", "Kouzelná krabička"),
     {40, 544, 209, 81},
     false,
     false,
     SeasonEntry::MagicBox},
    {&PictureMenu::m_coloringBookTile,
     "ImgColoringBook",
     BuiltinArt::Name::MenuColoringBook,
     QT_TRANSLATE_NOOP("PictureMenu", "Omalovánky"),
     {656, 544, 201, 81},
     false,
     false,
     SeasonEntry::ColoringBook},
};

PictureMenu::PictureMenu(Navigator &navigator, BuiltinArt::Cache &art, QWidget *hostPanel)
    : Screen(navigator, hostPanel), m_hostPanel(hostPanel)
{
    setObjectName(QStringLiteral("MenuForm"));
    m_background = new QFrame(this);
    m_background->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_background->setLineWidth(1);
    // Without this the frame would not paint the white set in its palette.
    m_background->setAutoFillBackground(true);
    QPalette white = m_background->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_background->setPalette(white);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_background);

    m_titleLabel = new Label(QStringLiteral("Pimpoly"), m_background);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(64);
    title.setBold(true);
    title.setItalic(true);
    m_titleLabel->setFont(title);
    m_titleLabel->setGeometry(184, 0, 230, 74);

    m_tiles = new QWidget(m_background);
    m_tiles->setGeometry(80, 74, Layout::MenuBlockWidth, Layout::MenuBlockHeight);

    for (const Tile &t : tiles) {
        auto *p = new PictureButton(m_tiles);
        p->setObjectName(QLatin1String(t.name));
        p->setGeometry(t.place);
        p->setProportional(t.proportional);
        p->setStretch(t.stretch);
        // Place and flags come first, as drawRect() is asked for the size to prefetch. That is the
        // full size; placeContent may still shrink the tile.
        art.show(p, t.picture);
        // Drawn on the other cores while the windows are made.
        art.prefetch(t.picture, p->drawRect().size(), p->devicePixelRatio());
        p->setCursor(Qt::PointingHandCursor);
        // The table only marks the names for translation; they are looked up here, once, when the
        // menu is made.
        p->setAccessibleName(tr(t.accessibleName));
        // In the constructor `navigator` names the parameter, so the base class accessor has to be
        // called as Screen::navigator().
        connect(p, &PictureButton::clicked, this,
                handler([this, entry = t.opens] { Screen::navigator().open(entry, this); }));
        this->*t.member = p;
    }

    // Only after the loop, because the layout goes through every tile pointer.
    showInHostPanel();

    // Tab goes through the tiles in reading order, not in the order they lie on each other;
    // set in the main window, where the menu now lives.
    const QList<QWidget *> reading = {m_springTile, m_winterTile,   m_wholeYearTile,   m_summerTile,
                                      m_autumnTile, m_magicBoxTile, m_coloringBookTile};
    // Each call links a tile to the one before it, so seven tiles take six calls, made in order.
    for (qsizetype i = 1; i < reading.size(); ++i)
        setTabOrder(reading[i - 1], reading[i]);
}

void PictureMenu::showInHostPanel()
{
    navigator().setHost(m_hostPanel, this);
    setParent(m_hostPanel);
    // Must come before placeContent(), which works out the scale from this height.
    setGeometry(m_hostPanel->contentsRect());
    show();
    raise();

    m_titleLabel->setText(QStringLiteral("Pimpoly"));
    // Called directly, as Qt holds back the resize event of a widget that is not yet visible.
    placeContent();
}

// Each run goes back to the full 40 points before it measures. A font left small by an earlier run
// would give another ink top, and so another scale, and the title could not grow back.
void PictureMenu::placeContent()
{
    // Made smaller only where the client area cannot hold title and tiles (a low screen with a
    // taskbar); the tiles' pictures are drawn at the size they are shown at.
    applyLabelFont(m_titleLabel, QStringLiteral("Crimson Text"), 0x404040, 40, true);
    m_titleLabel->adjustSize();
    const double scale = Layout::menuScale(height(), textInkRect(m_titleLabel).top());
    if (scale < 1) {
        // At a scale of 0.75 the title gets 40 * 0.75 = 30 points, and the label is fitted to its
        // text again.
        QFont f = m_titleLabel->font();
        f.setPointSizeF(40 * scale);
        m_titleLabel->setFont(f);
        m_titleLabel->adjustSize();
    }
    m_tiles->resize(
        Layout::scaled(QRect(0, 0, Layout::MenuBlockWidth, Layout::MenuBlockHeight), scale).size());
    // The places are relative to the block, so block and tiles must use the same scale to keep the
    // cross in shape.
    for (const Tile &t : tiles) {
        Picture *tile = this->*t.member;
        tile->setGeometry(Layout::scaled(t.place, scale));
        // A tile drawn at its own size is drawn at the smaller size whole.
        tile->setStretch(t.stretch || scale < 1);
        // Spring, for one, has both flags false in the table: they turn true below full size and
        // false again once the menu has its height back.
        tile->setProportional(t.proportional || scale < 1);
    }
    // Title width and ink top are measured anew here, as the smaller font may have changed both.
    const Layout::MenuPlacement m =
        Layout::menuInClient(ScreenMetrics::width(), ScreenMetrics::height(), height(), scale,
                             m_titleLabel->width(), textInkRect(m_titleLabel).top());
    m_titleLabel->move(m.titleLeft, m.titleTop);
    m_tiles->move(m.blockLeft, m.blockTop);
}

void PictureMenu::resizeEvent(QResizeEvent *e)
{
    Screen::resizeEvent(e);
    // This resizes and moves only widgets inside the menu, not the menu itself, so it does not set
    // off another resize of it.
    placeContent();
}
