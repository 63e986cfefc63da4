#pragma once

#include "frame/ScreenFrame.h"

#include <QList>

class QLabel;
class ListBox;
class MediaPlayer;
class PicturePrefetch;
class PlaybackBlock;

// The season player: the poems of one season or of the whole year, the chosen poem's three
// names and page beside the season's picture, its recording, and a strip of season motifs.
class TPlaylistForm : public ContentScreen
{
    Q_OBJECT
public:
    // Without a player the screen makes its own on Qt Multimedia.
    explicit TPlaylistForm(MediaPlayer *player = nullptr, QWidget *parent = nullptr);

    QLabel *lbEnglish;
    QLabel *lbSlovak;
    QLabel *lbCzech;
    QLabel *lbPage;
    Picture *MainImage;
    ListBox *ListBox1;
    PlaybackBlock *block;

    // The strip pictures of the latest show.
    QList<Picture *> image;

    void ListBox1Click();
    void ListBox1DblClick();
    void LoadPoem();

protected:
    void FormShow() override;
    void FormHide() override;
    void FormPaint() override;
    void beforeBack() override;

private:
    void FormCreate();
    void showTexts(int position);
    void centreLabels();
    void buildStrip(PicturePrefetch *prefetch);
};
