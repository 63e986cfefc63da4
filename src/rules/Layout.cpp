/*
 * Computes positions and sizes from screen, client area and control sizes; no state is kept
 * between calls. The band height and the list frame are worked out first, since the screens'
 * placements are measured from them. Functions that take a client height or a bottom band's top
 * adapt the full-screen layout to a lower area: menuInClient shifts or shrinks what menu gives,
 * and seasonPlayer lets seasonPicture reduce the picture.
 */
#include "rules/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Layout {

QRect fitRect(QSize natural, QSize control, bool stretch, bool proportional, bool center)
{
    if (natural.isEmpty())
        return {};
    const int cw = control.width(), ch = control.height();
    const int pw = natural.width(), ph = natural.height();
    int w = pw, h = ph;
    if (stretch && !proportional) {
        w = cw;
        h = ch;
    } else if (proportional && (stretch || pw > cw || ph > ch)) {
        // Scaled by the smaller of the two ratios; the products are wider than int.
        if (qint64(cw) * ph > qint64(ch) * pw) {
            h = ch;
            w = int(qint64(pw) * ch / ph);
        } else {
            // The width is the tighter limit: a 400 by 100 picture in a 200 by 200 control becomes
            // 200 by 50, and centring puts it at y = 75.
            w = cw;
            h = int(qint64(ph) * cw / pw);
        }
    }
    int x = 0, y = 0;
    if (center) {
        // An unscaled picture larger than the control gets a negative offset here, so it overhangs
        // on both sides.
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return QRect(x, y, w, h);
}

MenuPlacement menu(int sw, int sh, int titleWidth, int blockWidth)
{
    // Negative on a screen lower than 800 (768 gives -16); menuInClient makes up for it.
    const int y = (sh - 800) / 2;
    return {sw / 2 - titleWidth / 2, y, sw / 2 - blockWidth / 2, y + 100};
}

namespace {
// From the title label's top to its block's.
constexpr int MenuTitleAbove = 100;
} // namespace

double menuScale(int clientHeight, int titleInkTop)
{
    // With titleInkTop 25 the content is 700 high, so a client area of 560 gives 0.8. The upper
    // bound of 1 keeps the menu from growing on tall screens.
    const int content = MenuTitleAbove + MenuBlockBottom - titleInkTop;
    return std::clamp(double(clientHeight) / content, 0.0, 1.0);
}

MenuPlacement menuInClient(int sw, int sh, int clientHeight, double scale, int titleWidth,
                           int titleInkTop)
{
    if (scale >= 1) {
        MenuPlacement m = menu(sw, sh, titleWidth);
        const int below = m.blockTop + MenuBlockBottom - clientHeight;
        const int above = -(m.titleTop + titleInkTop);
        // With a scale from menuScale the content fits the client area here, so at most one of the
        // two is positive. A title at -16 with its ink 10 below gives above = 6, and everything
        // moves down by 6.
        const int shift = above > 0 ? above : below > 0 ? -below : 0;
        m.titleTop += shift;
        m.blockTop += shift;
        return m;
    }
    // The glyphs at the top; the tiles end at the bottom however the sizes round.
    const int blockWidth = int(std::lround(MenuBlockWidth * scale));
    const int titleTop = -titleInkTop;
    const int blockTop = std::min(titleTop + int(std::lround(MenuTitleAbove * scale)),
                                  clientHeight - int(std::ceil(MenuBlockBottom * scale)));
    return {sw / 2 - titleWidth / 2, titleTop, sw / 2 - blockWidth / 2, blockTop};
}

QRect scaled(QRect r, double scale)
{
    const auto s = [scale](int v) { return int(std::lround(v * scale)); };
    return {s(r.x()), s(r.y()), s(r.width()), s(r.height())};
}

int bandHeight(int sh)
{
    // Extended precision makes 1053 / 10.8 exactly 97.5 (then 98) and 1107 / 10.8 102.5 (102);
    // nearbyint rounds halves to even in the default rounding mode.
    const long double q = static_cast<long double>(sh) / 10.8L;
    return static_cast<int>(std::nearbyintl(q));
}

ListFrame listFrame(int sh, int band)
{
    // For sh = 1080 and band = 100 the frame is 780 high, 585 wide, and its top is at 130.
    const int h = sh - 2 * band - 100;
    const int w = static_cast<int>(std::nearbyint(h * 0.75));
    return {h, w, sh / 2 - h / 2 - 20};
}

int listFrameLeft(int sw, int listFrameWidth, int offset)
{
    return sw / 2 - listFrameWidth - offset;
}

QPoint titlePos(int sw, int band, int labelWidth, int labelHeight, int backEnd)
{
    return {std::max(sw / 2 - labelWidth / 2, backEnd + TitleGap), band / 2 - labelHeight / 2 + 7};
}

int backButtonTop(int band)
{
    return band / 2 - 26;
}

int bottomBandTop(int clientHeight, int band)
{
    return clientHeight - band;
}

int listHeight(int height, int top, int bottomTop)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(bottomTop - top, 0, std::max(height, 0));
}

QRect flowerRect(int sh)
{
    return {-100, sh - 489, 500, 489};
}

QRect flower2Rect(int sw)
{
    return {sw - 600, -100, 719, 709};
}

namespace {
// The season's picture is 1.134 times as wide as it is high.
Size seasonPictureOfHeight(int h)
{
    return {static_cast<int>(std::nearbyint(h * 1.134)), h};
}
} // namespace

Size mainPicture(int sh, int band)
{
    return seasonPictureOfHeight((sh - band) / 2);
}

Size seasonPicture(Size full, int bottomTop, int namesBottom)
{
    // The play panel's top is bottomTop − height + 15 − PlayPanelAbove.
    const int room = bottomTop + 15 - PlayPanelAbove - namesBottom;
    // Solving that formula for the height gives room: with bottomTop 700 and namesBottom 250 it is
    // 365, so a picture 490 high shrinks to 414 by 365.
    if (full.height <= room)
        return full;
    return seasonPictureOfHeight(std::max(room, 0));
}

QList<int> stripLefts(int sw, int motifWidth)
{
    QList<int> lefts;
    // A motif width of −55 or less would never move on: such a strip has one picture.
    const int step = std::max(motifWidth + 55, 1);
    // The counter is wider than int so that the last step past sw cannot overflow. A motif 145
    // wide on sw = 400 gives -50, 150 and 350.
    for (long long x = -50; x < sw; x += step)
        lefts.append(int(x));
    return lefts;
}

int stripTop(int band)
{
    return (band - static_cast<int>(std::nearbyint(band * 0.8))) / 2;
}

SeasonPlayerPlacement seasonPlayer(int sw, QRect listFrame, int bottomTop, Size picture,
                                   int nameHeight)
{
    SeasonPlayerPlacement p;
    p.list = {listFrame.left() + 30, listFrame.top() + 30};
    p.labelTops[0] = listFrame.top();
    p.labelTops[1] = p.labelTops[0] + 40;
    p.labelTops[2] = p.labelTops[1] + 40;
    p.labelTops[3] = p.labelTops[2] + 60;
    // Needs labelTops[2] set above: the Czech name's bottom edge limits the picture's height.
    const Size placed = seasonPicture(picture, bottomTop, p.labelTops[2] + nameHeight);
    // The picture reaches 15 pixels below bottomTop. seasonPicture counts on this 15 and on the
    // panel's offset in the next statement, so they must change together.
    p.picture = {sw / 2 + 50, bottomTop - placed.height + 15, placed.width, placed.height};
    p.playPanel = {p.picture.x() + placed.width / 2 - 220, p.picture.y() - PlayPanelAbove};
    return p;
}

int centredOn(int pictureLeft, int pictureWidth, int labelWidth)
{
    return pictureLeft + pictureWidth / 2 - labelWidth / 2;
}

int nameLeft(int pictureLeft, int pictureWidth, int labelWidth, int frameEnd)
{
    return std::max(centredOn(pictureLeft, pictureWidth, labelWidth), frameEnd + NameGap);
}

QPoint pageLabel(QRect centred, QRect digits, QRect playPanel)
{
    // The digits are in label coordinates, so they are moved to the label's place before the
    // comparison with the panel.
    if (!digits.translated(centred.topLeft()).intersects(playPanel))
        return centred.topLeft();
    return {playPanel.left() - PageGap - centred.width(), centred.top()};
}

MagicBoxPlacement magicBox(int sw, QRect listFrame, int bottomTop, int playPanelWidth,
                           int loadWidth, int list2FrameWidth)
{
    MagicBoxPlacement p;
    p.list1 = {listFrame.left() + 30, listFrame.top() + 40};
    // Placed from the bottom up: the panel from the band, the buttons from the panel, and the
    // frame in what remains above them. With bottomTop 980 and a frame top of 130, the panel is at
    // 850, save at 730, and the frame is 570 high.
    p.playPanel = {sw / 2 + 50, bottomTop - 130};
    p.save = {p.playPanel.x(), p.playPanel.y() - 120};
    p.load = {p.playPanel.x() + playPanelWidth - loadWidth - 5, p.playPanel.y() - 120};
    const int frameTop = listFrame.top();
    const int frameHeight = p.save.y() - frameTop - 30;
    p.list2Frame = {p.playPanel.x(), frameTop, list2FrameWidth, frameHeight};
    p.arrowRight = {sw / 2 - 75, (frameTop + frameHeight) / 2};
    p.arrowLeft = {sw / 2 - 75, (frameTop + frameHeight) / 2 + 51};
    p.list2 = {p.list2Frame.left() + 30, frameTop + 30, list2FrameWidth - 60, frameHeight - 55};
    return p;
}

int thumbColumns(int scrollBoxWidth)
{
    // Kept in 8 bits, as the grid counts its columns.
    return static_cast<std::uint8_t>(scrollBoxWidth / ThumbPitchX);
}

QPoint thumbCell(int n, int columns)
{
    // Without this, zero columns would divide by zero below; the thumbnails form a single column
    // instead.
    if (columns < 1)
        return {0, (n - 1) * ThumbPitchY};
    // Thumbnail 8 in 3 columns has index 7: column 1, row 2, so it stands at (165, 304).
    const int index = n - 1;
    return {(index % columns) * ThumbPitchX, (index / columns) * ThumbPitchY};
}

QSize thumbGridSize(int count, int columns)
{
    if (count < 1)
        return {0, 0};
    const int across = columns < 1 ? 1 : std::min(count, columns);
    // The gap after the last column and row is left out: 8 thumbnails in 3 columns take 480 by
    // 441.
    return {(across - 1) * ThumbPitchX + ThumbSize.width(),
            thumbCell(count, columns).y() + ThumbSize.height()};
}

ColoringBookPlacement coloringBook(int sw, QRect listFrame)
{
    ColoringBookPlacement p;
    p.scrollBox = {listFrame.left() + 30, listFrame.top() + 40};
    // Each rectangle is measured from the one before it: a list frame of 585 by 780 gives a
    // preview frame of 585 by 390 and a preview of 525 by 335.
    p.previewFrame = {sw / 2 + 50, listFrame.top(), listFrame.width(), listFrame.height() / 2};
    p.preview = {p.previewFrame.left() + 30, p.previewFrame.top() + 30, p.previewFrame.width() - 60,
                 p.previewFrame.height() - 55};
    p.print = {p.preview.left() + p.preview.width() - 70,
               p.preview.top() + p.preview.height() - 20};
    return p;
}

} // namespace Layout
