#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Layout formulas of the picture menu and the screen frame. Everything is computed from the
// pixel size of the whole screen (screenWidth, screenHeight) and the current sizes of controls;
// divisions are integer divisions toward zero, "rounded" is to the nearest integer with halves to
// even.
namespace Layout {

// --- picture controls -------------------------------------------------------------------
// Where a picture of the stored size `natural` is drawn in a control of size `control`: without
// Stretch or Proportional at its own size, with Stretch alone filling the control, with
// Proportional scaled down to fit inside the control when larger in either direction (with
// Stretch too: whatever its size), keeping its aspect ratio, whole pixels truncated. From the
// control's top-left corner, or with Center in its middle (div 2). Nothing for an empty picture.
QRect fitRect(QSize natural, QSize control, bool stretch, bool proportional, bool center);

// --- picture menu -----------------------------------------------------------------------
constexpr int MenuBlockWidth = 905;
constexpr int MenuBlockHeight = 689;

struct MenuPlacement
{
    int titleLeft;
    int titleTop;
    int blockLeft;
    int blockTop;
};
MenuPlacement menu(int sw, int sh, int titleWidth, int blockWidth = MenuBlockWidth);

// The menu in a client area `clientHeight` high, lower than the screen by a window's frame and
// a taskbar. Its content runs from the title's glyphs, `titleInkTop` below the title label's
// top, to the lowest tiles, MenuBlockBottom below the block's top. Where the client area holds
// it, the menu stands as `menu` puts it, moved the least that keeps the glyphs below the top
// and the tiles above the bottom. Where it is lower than the content, everything is made
// smaller by menuScale and fills it from top to bottom. `titleWidth` and `titleInkTop` are the
// title's at that scale.
constexpr int MenuBlockBottom = 625;
double menuScale(int clientHeight, int titleInkTop);
MenuPlacement menuInClient(int sw, int sh, int clientHeight, double scale, int titleWidth,
                           int titleInkTop);
// A rectangle of the menu's design at a scale, rounded.
QRect scaled(QRect r, double scale);

// --- screen frame -----------------------------------------------------------------------
// Height of the top and bottom bands: screenHeight / 10.8 in extended precision, rounded.
int bandHeight(int sh);

struct ListFrame
{
    int height;
    int width;
    int top;
};
// Size and top of the list frame card for bands `band` high.
ListFrame listFrame(int sh, int band);

// Left of the list frame: screenWidth div 2 − width − offset (100, or 50 on the colouring book).
int listFrameLeft(int sw, int listFrameWidth, int offset);

// Place of a title label of the given size in the top band: centred, unless that would put
// its left part over the back button, which ends at `backEnd` (its right edge + 1); then it
// starts TitleGap pixels right of the button. A title fitted to screenWidth − 100 so still
// ends inside the screen, as long as the button ends within 90 pixels of the left edge.
constexpr int TitleGap = 10;
QPoint titlePos(int sw, int band, int labelWidth, int labelHeight, int backEnd);

int backButtonTop(int band);
int bottomBandTop(int clientHeight, int band);

// Height of the list (or scroll box) laid in the list frame: `height` as the frame gives it,
// but ending at the bottom band where the client area is lower than the screen (a taskbar, a
// window frame), so that its last row and its scroll arrow stay in sight.
int listHeight(int height, int top, int bottomTop);

// The two flower pictures: the large one at the bottom left, the pattern at the top right.
QRect flowerRect(int sh);
QRect flower2Rect(int sw);

// --- season player ----------------------------------------------------------------------
struct Size
{
    int width;
    int height;
};
// The season's main picture: half the height below the top band, proportions 1.134 : 1.
Size mainPicture(int sh, int band);

// The season's picture as placed: `full` (mainPicture) where the play panel above it leaves
// the column of names clear. On a client area lower than that (a taskbar, a window frame) it
// is made lower, keeping its proportions, until the top of the play panel, PlayPanelAbove
// pixels above the picture, meets `namesBottom`, the bottom of the Czech name; it still rests
// on the bottom band. Nothing lower than zero.
constexpr int PlayPanelAbove = 100;
Size seasonPicture(Size full, int bottomTop, int namesBottom);

// Left edges of the strip pictures, every W + 55 pixels from −50 while left of screenWidth.
QList<int> stripLefts(int sw, int motifWidth);
// Top of a strip picture inside a band `band` high.
int stripTop(int band);

struct SeasonPlayerPlacement
{
    QPoint list;
    QRect picture; // its size as seasonPicture gives it
    QPoint playPanel;
    int labelTops[4]; // English, Slovak, Czech, page
};
// `picture` is the picture's full size (mainPicture), `nameHeight` the height of the names'
// labels.
SeasonPlayerPlacement seasonPlayer(int sw, QRect listFrame, int bottomTop, Size picture,
                                   int nameHeight);
// Left of a label of the given width centred on the picture.
int centredOn(int pictureLeft, int pictureWidth, int labelWidth);
// Left of a name's label: centred on the picture, unless that would put it on the list frame,
// whose right edge + 1 is `frameEnd` (a long name over a picture made smaller for a taskbar):
// then NameGap pixels right of the frame.
constexpr int NameGap = 10;
int nameLeft(int pictureLeft, int pictureWidth, int labelWidth, int frameEnd);

// Where the page number stands. `centred` is its label's place in the column of names, under
// the Czech name and centred on the picture; `digits` is where the digits are drawn in the
// label (the label's own coordinates). On lower screens (768 to 900 pixels high with a usual
// window frame) the play panel would cover the digits there: then the label keeps its height
// and stands left of the panel, PageGap pixels before it, beside the play button and just
// below the names. A panel over the label's empty rows alone leaves it where it is. From 720
// pixels up, the strip between the list frame and the panel is at least 65 pixels wide.
constexpr int PageGap = 20;
QPoint pageLabel(QRect centred, QRect digits, QRect playPanel);

// --- magic box --------------------------------------------------------------------------
struct MagicBoxPlacement
{
    QPoint list1;
    QPoint playPanel;
    QPoint save;
    QPoint load;
    QRect list2Frame; // the playlist frame: left, top, the given width, height
    QPoint arrowRight;
    QPoint arrowLeft;
    QRect list2;
};
MagicBoxPlacement magicBox(int sw, QRect listFrame, int bottomTop, int playPanelWidth,
                           int loadWidth, int list2FrameWidth);

// --- colouring book ---------------------------------------------------------------------
constexpr int ThumbPitchX = 165;
constexpr int ThumbPitchY = 152;
constexpr QSize ThumbSize(150, 137);
// Thumbnails per row in a scroll box this wide (0 below 165: every thumbnail starts a row).
int thumbColumns(int scrollBoxWidth);
// Top-left of the n-th thumbnail (n from 1).
QPoint thumbCell(int n, int columns);
// The size of a grid of `count` thumbnails: from the top-left to the far corners of its cells.
QSize thumbGridSize(int count, int columns);

struct ColoringBookPlacement
{
    QPoint scrollBox;
    QRect previewFrame;
    QRect preview;
    QPoint print;
};
ColoringBookPlacement coloringBook(int sw, QRect listFrame);

} // namespace Layout
