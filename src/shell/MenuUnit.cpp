/*
 * Builds the picture menu from one table of tiles and docks it in the host panel. The constructor
 * makes the white frame, the title and the tiles, connects the clicks and then calls FormCreate,
 * which moves the menu into the panel and places title and tile block. A season tile's click
 * passes through menuClick, which finds the season by the tile's object name; the other two tiles
 * have handlers of their own. All these paths end in Navigation::showScreen.
 */
#include "shell/MenuUnit.h"

#include "art/BuiltinArt.h"
#include "frame/ScreenFrame.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/ScreenMetrics.h"
#include "rules/Layout.h"
#include "rules/Season.h"
#include "shell/Program.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The constructor stores each new picture through `member`. The form's pointers have no initial
// value, so a row left out would leave one unset for the connects and the tab order.
struct Tile
{
    Picture *TMenuForm::*member;
    const char *name;
    const char *picture;
    const char *accessibleName;
    // Relative to menuPanel, as x, y, width, height. Winter ends at 129 + 241 = 370 and the year
    // picture starts at 360, so they share 10 columns, where the year picture lies on top.
    QRect place;
    bool proportional;
    bool stretch;
};

// In creation order: a later picture lies above an earlier one where they overlap.
const Tile tiles[] = {
    {&TMenuForm::imgSummer,
     "imgSummer",
     "menu_summer.png",
     "Léto",
     {550, 208, 235, 200},
     true,
     false},
    {&TMenuForm::imgSpring,
     "imgSpring",
     "menu_spring.png",
     "Jaro",
     {352, -7, 210, 224},
     false,
     false},
    {&TMenuForm::imgWinter,
     "imgWinter",
     "menu_winter.png",
     "Zima",
     {129, 208, 241, 200},
     false,
     false},
    {&TMenuForm::imgAutumn,
     "imgAutumn",
     "menu_autumn.png",
     "Podzim",
     {344, 395, 218, 214},
     false,
     false},
    {&TMenuForm::imgYear, "imgYear", "menu_year.png", "Celý rok", {360, 208, 200, 200}, true, true},
    {&TMenuForm::ImgMagicBox,
     "ImgMagicBox",
     "menu_magicbox.png",
     "Kouzelná krabička",
     {40, 544, 209, 81},
     false,
     false},
    {&TMenuForm::ImgColoringBook,
     "ImgColoringBook",
     "menu_coloringbook.png",
     "Omalovánky",
     {656, 544, 201, 81},
     false,
     false},
};

} // namespace

TMenuForm::TMenuForm(QWidget *hostPanel, Program &program)
    : m_hostPanel(hostPanel), m_program(program)
{
    setObjectName(QStringLiteral("MenuForm"));
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel1);

    lbTitle = new Label(QStringLiteral("Pimpoly"), Panel1);
    QFont design(QStringLiteral("DejaVu Sans"));
    design.setPixelSize(64);
    design.setBold(true);
    design.setItalic(true);
    lbTitle->setFont(design);
    // Provisional: FormCreate sizes the title to its text and moves it.
    lbTitle->setGeometry(184, 0, 230, 74);

    menuPanel = new QWidget(Panel1);
    menuPanel->setGeometry(80, 74, Layout::MenuBlockWidth, 689);

    for (const Tile &t : tiles) {
        auto *p = new Picture(menuPanel);
        p->setObjectName(QLatin1String(t.name));
        p->setGeometry(t.place);
        p->setProportional(t.proportional);
        p->setStretch(t.stretch);
        // Place and both flags are set first, since the prefetch below takes the size to draw from
        // drawRect().
        BuiltinArt::show(p, QLatin1String(t.picture));
        // Drawn on the other cores while the windows are made.
        BuiltinArt::prefetch(QLatin1String(t.picture), p->drawRect().size(), p->devicePixelRatio());
        p->setCursor(Qt::PointingHandCursor);
        // These names hold accented letters, so they are read as UTF-8, not as Latin-1 like the
        // object names.
        p->setAccessibleName(QString::fromUtf8(t.accessibleName));
        this->*t.member = p;
    }
    // Each handler keeps its own tile and passes it on as the sender. menuClick knows it by object
    // name alone, so the names in the two tables must agree.
    for (Picture *tile : {imgYear, imgSpring, imgSummer, imgAutumn, imgWinter})
        connect(tile, &Picture::clicked, this, handler([this, tile] { menuClick(tile); }));
    connect(ImgMagicBox, &Picture::clicked, this, handler(this, &TMenuForm::ImgMagicBoxClick));
    connect(ImgColoringBook, &Picture::clicked, this,
            handler(this, &TMenuForm::ImgColoringBookClick));

    FormCreate();

    // Tab goes through the tiles in reading order, not in the order they lie on each other;
    // set in the main window, where the menu now lives.
    const QList<QWidget *> reading = {imgSpring, imgWinter,   imgYear,        imgSummer,
                                      imgAutumn, ImgMagicBox, ImgColoringBook};
    for (qsizetype i = 1; i < reading.size(); ++i)
        setTabOrder(reading[i - 1], reading[i]);
}

void TMenuForm::FormCreate()
{
    Navigation::setHost(m_hostPanel, this);
    // setParent() hides a widget, so show() has to come after it.
    setParent(m_hostPanel);
    setGeometry(m_hostPanel->contentsRect());
    show();
    raise();

    applyLabelFont(lbTitle, QStringLiteral("Crimson Text"), 0x404040, 40, true);
    lbTitle->setText(QStringLiteral("Pimpoly"));
    lbTitle->adjustSize();
    // Needs the title's final width, hence after the font, the text and adjustSize().
    const Layout::MenuPlacement m = Layout::menu(ScreenMetrics::width(), ScreenMetrics::height(),
                                                 lbTitle->width(), menuPanel->width());
    lbTitle->move(m.titleLeft, m.titleTop);
    menuPanel->move(m.blockLeft, m.blockTop);
}

void TMenuForm::menuClick(QObject *sender)
{
    // The season tiles by name, with the entry of the season table each one opens.
    static const struct
    {
        QLatin1String name;
        SeasonEntry season;
    } seasonTiles[] = {{QLatin1String("imgYear"), WholeYear},
                       {QLatin1String("imgSpring"), Spring},
                       {QLatin1String("imgSummer"), Summer},
                       {QLatin1String("imgAutumn"), Autumn},
                       {QLatin1String("imgWinter"), Winter}};
    // For imgWinter the first four rows fail and the fifth gives Winter. `sender` is dereferenced,
    // so it must not be null.
    for (const auto &tile : seasonTiles) {
        if (sender->objectName() == tile.name) {
            // The address of the program's pointer is passed, taken at the click: the content
            // screens are made after this menu.
            Navigation::showScreen(this, &m_program.PlaylistForm, tile.season);
            return;
        }
    }
    // Another name keeps the season player's Tag.
    Navigation::showScreen(this, &m_program.PlaylistForm);
}

void TMenuForm::ImgMagicBoxClick()
{
    Navigation::showScreen(this, &m_program.MagicBoxForm, MagicBox);
}

void TMenuForm::ImgColoringBookClick()
{
    Navigation::showScreen(this, &m_program.ColoringBookForm, ColoringBook);
}
