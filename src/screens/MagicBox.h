#pragma once

#include "frame/ContentScreen.h"
#include "platform/PictureFiles.h"
#include "rules/Catalogue.h"

#include <memory>
#include <optional>

#include "platform/FileDialogs.h"

class ListBox;
class MediaPlayer;
class Playback;
class PlaybackButtons;
class PictureButton;

// The magic box: a personal playlist built from all poems with the arrows, played item by
// item, saved to a text file and loaded from one.
class MagicBox : public ContentScreen
{
    Q_OBJECT
public:
    // The screen shows the magic box's entry of `book`'s season table, with built-in pictures
    // from `art`. Without a player or dialogs it makes the real ones.
    MagicBox(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
             MediaPlayer *player = nullptr, std::unique_ptr<FileDialogs> dialogs = nullptr,
             QWidget *parent = nullptr);
    ~MagicBox() override;

    ListBox *poemList() const { return m_poemList; }
    ListBox *playlist() const { return m_playlist; }
    Picture *playlistFrame() const { return m_playlistFrame; }
    PictureButton *addArrow() const { return m_addArrow; }
    PictureButton *removeArrow() const { return m_removeArrow; }
    PictureButton *saveButton() const { return m_saveButton; }
    PictureButton *loadButton() const { return m_loadButton; }
    Playback *playback() const { return m_playback; }
    PlaybackButtons *playbackButtons() const { return m_playbackButtons; }

    void poemChosen();
    void playlistItemChosen();
    void poemActivated();
    void playlistItemActivated();
    void addToPlaylist();
    void removeFromPlaylist();
    void addArrowEntered();
    void addArrowLeft();
    void removeArrowEntered();
    void removeArrowLeft();
    // Saves the playlist to a file the user chooses; never to one of the book's own files.
    void savePlaylist();
    void loadPlaylist();
    // Points the player at the poem of a row of the all-poems list; no row points it at nothing.
    void loadRecording(std::optional<int> row);
    // The poems of the latest showing, row n of the all-poems list being poems().poems[n].
    const Catalogue::Range &poems() const { return m_poems; }

protected:
    void onShown() override;
    void onLeft() override;
    void layOut() override;
    void beforeBack() override;

private:
    // Raises ProgramError for a file of the book: a playlist saved over the catalogue, or any
    // other file the book reads, would leave the book without it.
    void refuseBookFile(const QString &path);

    ListBox *m_poemList;
    ListBox *m_playlist;
    Picture *m_playlistFrame;
    PictureButton *m_addArrow;
    PictureButton *m_removeArrow;
    PictureButton *m_saveButton;
    PictureButton *m_loadButton;
    Playback *m_playback;
    PlaybackButtons *m_playbackButtons;

    Catalogue::Range m_poems;
    std::unique_ptr<FileDialogs> m_dialogs;
    QString m_saveName;
    // The arrows' plain and hover pictures while the screen is shown.
    PictureShelf m_arrowPictures;
};
