#pragma once

#include "frame/Screen.h"

class QLabel;
class QFrame;
class PictureButton;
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
    PictureButton *summerTile() const { return m_summerTile; }
    PictureButton *wholeYearTile() const { return m_wholeYearTile; }
    PictureButton *springTile() const { return m_springTile; }
    PictureButton *winterTile() const { return m_winterTile; }
    PictureButton *autumnTile() const { return m_autumnTile; }
    PictureButton *magicBoxTile() const { return m_magicBoxTile; }
    PictureButton *coloringBookTile() const { return m_coloringBookTile; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QFrame *m_background;
    QLabel *m_titleLabel;
    QWidget *m_tiles;
    PictureButton *m_summerTile;
    PictureButton *m_wholeYearTile;
    PictureButton *m_springTile;
    PictureButton *m_winterTile;
    PictureButton *m_autumnTile;
    PictureButton *m_magicBoxTile;
    PictureButton *m_coloringBookTile;

    // What a tile is: its member, object name, picture, accessible name, place and the entry it
    // opens.
    struct Tile;
    static const Tile tiles[];

    // Shows the menu in the host panel, laid out for the screen.
    void showInHostPanel();
    void placeContent();

    QWidget *m_hostPanel;
};
