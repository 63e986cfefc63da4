#pragma once

#include "frame/Screen.h"

class QLabel;
class QFrame;
class Picture;
namespace BuiltinArt {
class Cache;
}

// The picture menu: the title and a cross of five season tiles, with the magic box and the
// colouring book below. Laid out once, when it is created.
class PictureMenu : public Screen
{
    Q_OBJECT
public:
    // The menu shows itself in `hostPanel` through `navigator`, draws its tiles through `art`
    // and opens, through the navigator, the entry of the season table each tile names.
    PictureMenu(Navigator &navigator, BuiltinArt::Cache &art, QWidget *hostPanel);

    QFrame *background() const { return m_background; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *tileBlock() const { return m_tiles; }
    Picture *summerTile() const { return m_summerTile; }
    Picture *wholeYearTile() const { return m_wholeYearTile; }
    Picture *springTile() const { return m_springTile; }
    Picture *winterTile() const { return m_winterTile; }
    Picture *autumnTile() const { return m_autumnTile; }
    Picture *magicBoxTile() const { return m_magicBoxTile; }
    Picture *coloringBookTile() const { return m_coloringBookTile; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QFrame *m_background;
    QLabel *m_titleLabel;
    QWidget *m_tiles;
    Picture *m_summerTile;
    Picture *m_wholeYearTile;
    Picture *m_springTile;
    Picture *m_winterTile;
    Picture *m_autumnTile;
    Picture *m_magicBoxTile;
    Picture *m_coloringBookTile;

    // What a tile is: its member, object name, picture, accessible name, place and the entry it
    // opens.
    struct Tile;
    static const Tile tiles[];

    // Shows the menu in the host panel, laid out for the screen.
    void showInHostPanel();
    void placeContent();

    QWidget *m_hostPanel;
};
