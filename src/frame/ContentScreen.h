#pragma once

#include "frame/Screen.h"
#include "rules/Book.h"

#include <QSize>

class QLabel;
class Picture;
class PictureButton;
namespace BuiltinArt {
class Cache;
}

// What tells the three content screens' frames apart.
struct FrameTraits
{
    bool opaqueListFrame; // the season player's card is an opaque JPEG, the others' PNG
    int listFrameOffset;  // list frame left = screenWidth div 2 − width − offset
    QSize backButtonSize; // 55 × 52 or 49 × 49
    bool flowers;         // the two flower pictures
    int listBottomMargin; // the list in the frame is the frame's height less this (55 or 85)
};

namespace FrameKind {
inline const FrameTraits SeasonPlayer{true, 100, {55, 52}, false, 55};
inline const FrameTraits MagicBox{false, 100, {49, 49}, true, 85};
inline const FrameTraits ColoringBook{false, 50, {49, 49}, true, 85};
} // namespace FrameKind

// The frame every content screen shares: white client panel, coloured top band with the
// fitted title and the back button, bottom band, list frame card and, on two screens, flowers.
// The screens call the frame's steps from their own show and paint handlers, in their order.
class ContentScreen : public Screen
{
    Q_OBJECT
public:
    // The screen shows `book`, which outlives it, and draws its frame's pictures through `art`,
    // which outlives it too.
    ContentScreen(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                  const FrameTraits &traits, QWidget *parent = nullptr);

    // The book the screen shows.
    Book &book() const { return m_book; }
    // The screen's row of the season table.
    const Season &entry() const { return seasonTable(seasonEntry()); }

    // The white client panel and what lies on it.
    QWidget *clientPanel() const { return m_clientPanel; }
    QWidget *topBand() const { return m_topBand; }
    QLabel *titleLabel() const { return m_titleLabel; }
    PictureButton *backButton() const { return m_backButton; }
    QWidget *bottomBand() const { return m_bottomBand; }
    Picture *listFrame() const { return m_listFrame; }
    // The flowers; null on a screen without them.
    Picture *flower() const { return m_flower; }
    Picture *flower2() const { return m_flower2; }

    // The back button's click: back to the picture menu.
    void goBack();

protected:
    // Show-time layout: top band, list frame, title (steps 1–3).
    void showFrameTop();
    // Show-time layout: bottom band (step 5) and flowers (step 6).
    void showFrameBottom();
    void showFrameFlowers();
    // Paint-time layout: bottom band top and list frame left (steps 1–2).
    void paintFrameBegin();
    void placeBackButton();
    // The list (or scroll box) laid in the list frame: 60 pixels narrower than the frame and
    // as much lower as the screen says. Sized at the showing; placed at `pos` at every paint,
    // ending at the bottom band where the client area is lower than the screen.
    void sizeFrameList(QWidget *list);
    void placeFrameList(QWidget *list, QPoint pos);
    // Paint-time layout: title refit and placement (steps 4–5).
    void paintFrameTitle();

    // The screen's own steps of the back button, before it is hidden.
    virtual void beforeBack() {}

    // Stacks the windowed controls (bands, lists, boxes) above every picture.
    void raiseWindowedControls();

    int screenWidth() const;
    int screenHeight() const;

    QWidget *m_clientPanel;
    QWidget *m_topBand;
    QLabel *m_titleLabel;
    PictureButton *m_backButton;
    QWidget *m_bottomBand;
    Picture *m_listFrame;
    Picture *m_flower = nullptr;
    Picture *m_flower2 = nullptr;

private:
    void fitTitle();
    void placeTitle();

    Book &m_book;
    const FrameTraits m_traits;
};

// A label font as the screens set it: family, colour, point size, weight, antialiased.
void applyLabelFont(QWidget *w, const QString &family, BgrColour color, int pointSize, bool bold);
