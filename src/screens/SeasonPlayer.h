#pragma once

#include "frame/ContentScreen.h"
#include "rules/Catalogue.h"
#include "rules/Layout.h"

#include <QList>

class QLabel;
class ListBox;
class MediaPlayer;
class PicturePrefetch;
class Playback;
class PlaybackButtons;

// The season player: the poems of one season or of the whole year, the chosen poem's three
// names and page beside the season's picture, its recording, and a strip of season motifs.
class SeasonPlayer : public ContentScreen
{
    Q_OBJECT
public:
    // The screen shows entries of `book`'s season table, with built-in pictures from `art`.
    // Without a player it makes its own on Qt Multimedia.
    SeasonPlayer(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                 MediaPlayer *player = nullptr, QWidget *parent = nullptr);

    QLabel *englishLabel() const { return m_englishLabel; }
    QLabel *slovakLabel() const { return m_slovakLabel; }
    QLabel *czechLabel() const { return m_czechLabel; }
    QLabel *pageLabel() const { return m_pageLabel; }
    Picture *seasonPicture() const { return m_seasonPicture; }
    ListBox *poemList() const { return m_poemList; }
    Playback *playback() const { return m_playback; }
    PlaybackButtons *playbackButtons() const { return m_playbackButtons; }

    // The strip pictures of the latest showing.
    const QList<Picture *> &strip() const { return m_strip; }
    // The poems of the latest showing, item n of the list being poems().poems[n].
    const Catalogue::Range &poems() const { return m_poems; }

    void poemChosen();
    void poemActivated();
    void loadRecording();

protected:
    void onShown() override;
    void onLeft() override;
    void layOut() override;
    void beforeBack() override;

private:
    QLabel *m_englishLabel;
    QLabel *m_slovakLabel;
    QLabel *m_czechLabel;
    QLabel *m_pageLabel;
    Picture *m_seasonPicture;
    ListBox *m_poemList;
    Playback *m_playback;
    PlaybackButtons *m_playbackButtons;
    QList<Picture *> m_strip;
    Catalogue::Range m_poems;

    void showTexts(int position);
    void centreLabels();
    // The season's picture as large as the screen makes it, before any room is made for the names.
    Layout::Size fullPictureSize() const;
    // Places the strip's pictures, hidden, for this showing's screen and motif width.
    void placeStrip();
    void buildStrip(PicturePrefetch *prefetch);
};
