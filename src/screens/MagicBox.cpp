/*
 * Runs a screen with two lists, the book's poems and a playlist built from them, and plays the
 * entry chosen in either. Choosing in one list clears the selection in the other, so that a single
 * selection decides what the player holds. The playlist keeps only texts: the recording behind one
 * of its items is found by looking its text up in the poem list, whose row then indexes the
 * catalogue read at the last showing. Saving and loading go through file dialogs, and the encoding
 * of the last loaded playlist is kept in the book for the next save.
 */
#include "screens/MagicBox.h"

#include "art/BuiltinArt.h"
#include "frame/PlaybackButtons.h"
#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/FileDialogs.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Catalogue.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/PlaylistFile.h"
#include "rules/ProgramError.h"

namespace {

// A picture, or a button, drawn from the built-in art; the arrows also read their hover
// pictures from the book.
template <class Control>
Control *builtinPicture(NameLookup &names, BuiltinArt::Cache &art, QWidget *parent,
                        BuiltinArt::Name name, const char *objectName, QSize size,
                        const QString &accessibleName = {})
{
    auto *p = new Control(names, parent);
    p->setObjectName(QLatin1String(objectName));
    art.show(p, name);
    p->resize(size);
    p->setAccessibleName(accessibleName);
    return p;
}

} // namespace

// A null player or null dialogs is replaced here by a default one, so the rest of the class uses
// both without checking.
MagicBox::MagicBox(Book &book, Navigator &navigator, BuiltinArt::Cache &art, MediaPlayer *player,
                   std::unique_ptr<FileDialogs> dialogs, QWidget *parent)
    : ContentScreen(book, navigator, art, FrameKind::MagicBox, parent),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<FileDialogs>()),
      m_saveName(QStringLiteral("playlist1.txt")), m_arrowPictures(book.names())
{
    setObjectName(QStringLiteral("MagicBoxForm"));
    NameLookup &names = book.names();
    m_playlistFrame = builtinPicture<Picture>(names, art, m_clientPanel,
                                              BuiltinArt::Name::ListFrame, "ImgList2", {450, 362});
    // Stretched, so that the picture fills whatever size layOut gives the frame.
    m_playlistFrame->setStretch(true);
    m_addArrow =
        builtinPicture<PictureButton>(names, art, m_clientPanel, BuiltinArt::Name::ArrowRight,
                                      "ImgArrowRight", {105, 46}, tr("Přidat do playlistu"));
    m_removeArrow =
        builtinPicture<PictureButton>(names, art, m_clientPanel, BuiltinArt::Name::ArrowLeft,
                                      "ImgArrowLeft", {105, 49}, tr("Odebrat z playlistu"));
    m_saveButton = builtinPicture<PictureButton>(names, art, m_clientPanel, BuiltinArt::Name::Save,
                                                 "ImgSave", {215, 89}, tr("Uložit playlist"));
    m_loadButton = builtinPicture<PictureButton>(names, art, m_clientPanel, BuiltinArt::Name::Load,
                                                 "ImgLoad", {215, 89}, tr("Načíst playlist"));
    m_saveButton->setCursor(Qt::PointingHandCursor);
    m_loadButton->setCursor(Qt::PointingHandCursor);

    m_poemList = new ListBox(m_clientPanel);
    m_poemList->setObjectName(QStringLiteral("ListBox1"));
    m_playlist = new ListBox(m_clientPanel);
    m_playlist->setObjectName(QStringLiteral("ListBox2"));
    m_playback = new Playback(player ? player : new AudioPlayer(names), this);
    // The condition is evaluated when it is asked for, not now, so it follows the current
    // selection of both lists.
    m_playback->setPlayAllowed(
        [this] { return m_poemList->selectedRow() >= 0 || m_playlist->selectedRow() >= 0; });
    m_playbackButtons = new PlaybackButtons(PlaybackKind::MagicBox, m_clientPanel, names, art);
    m_playbackButtons->setPlayback(m_playback);
    raiseWindowedControls();

    connect(m_poemList, &ListBox::userSelected, this, handler(this, &MagicBox::poemChosen));
    connect(m_playlist, &ListBox::userSelected, this, handler(this, &MagicBox::playlistItemChosen));
    connect(m_poemList, &ListBox::userActivated, this, handler(this, &MagicBox::poemActivated));
    connect(m_playlist, &ListBox::userActivated, this,
            handler(this, &MagicBox::playlistItemActivated));
    connect(m_addArrow, &PictureButton::clicked, this, handler(this, &MagicBox::addToPlaylist));
    connect(m_removeArrow, &PictureButton::clicked, this,
            handler(this, &MagicBox::removeFromPlaylist));
    connect(m_addArrow, &PictureButton::mouseEntered, this,
            handler(this, &MagicBox::addArrowEntered));
    connect(m_addArrow, &PictureButton::mouseLeft, this, handler(this, &MagicBox::addArrowLeft));
    connect(m_removeArrow, &PictureButton::mouseEntered, this,
            handler(this, &MagicBox::removeArrowEntered));
    connect(m_removeArrow, &PictureButton::mouseLeft, this,
            handler(this, &MagicBox::removeArrowLeft));
    connect(m_saveButton, &PictureButton::clicked, this, handler(this, &MagicBox::savePlaylist));
    // Lets the save dialog apply the rule of refuseBookFile itself: for one of the book's own
    // files the check throws ProgramError.
    m_dialogs->setSaveCheck([this](const QString &path) { refuseBookFile(path); });
    connect(m_loadButton, &PictureButton::clicked, this, handler(this, &MagicBox::loadPlaylist));
    hide();
}

MagicBox::~MagicBox() = default;

void MagicBox::onShown()
{
    showFrameTop();
    const QString crimson = QStringLiteral("Crimson Text");
    applyLabelFont(m_poemList, crimson, 0x404040, 12, true);
    sizeFrameList(m_poemList);
    applyLabelFont(m_playlist, crimson, 0x404040, 12, true);
    // The frame's initial size of 450 by 362 gives a list of 390 by 307; layOut then sets the
    // list's geometry anew.
    m_playlist->resize(m_playlistFrame->width() - 60, m_playlistFrame->height() - 55);

    // Row r of the poem list must stand for item r of m_poems, since loadRecording looks
    // recordings up by row. The two are therefore renewed together.
    m_poems = Catalogue::read(entry(), book().names());
    m_poemList->setItemTexts(m_poems.listEntries());
    m_playlist->setItemTexts({});
    m_poemList->setSelectedRow(0);
    // With no poems there is no row 0 to look up, so the player is given no recording.
    loadRecording(m_poems.poems.isEmpty() ? std::nullopt : std::optional<int>(0));

    // These are the four pictures the arrows' enter and leave handlers ask for; onLeft drops them
    // again.
    m_arrowPictures.stock({ContentTree::picture(ContentTree::ArrowRight.plain),
                           ContentTree::picture(ContentTree::ArrowRight.hover),
                           ContentTree::picture(ContentTree::ArrowLeft.plain),
                           ContentTree::picture(ContentTree::ArrowLeft.hover)});
    showFrameBottom();
    // The loop state and its button's picture go back together, so that the button does not show a
    // loop that is off.
    m_playback->resetLoop();
    m_playbackButtons->showPlainPicture(PlaybackButtons::Button::Loop);
    showFrameFlowers();
}

void MagicBox::layOut()
{
    paintFrameBegin();
    // The placement is worked out from the current sizes of the controls, so the playlist frame's
    // width is read before its geometry is set below.
    const Layout::MagicBoxPlacement p = Layout::magicBox(
        screenWidth(), m_listFrame->geometry(), m_bottomBand->y(), m_playbackButtons->width(),
        m_loadButton->width(), m_playlistFrame->width());
    placeFrameList(m_poemList, p.list1);
    placeBackButton();
    m_playbackButtons->move(p.playPanel);
    m_saveButton->move(p.save);
    m_loadButton->move(p.load);
    m_playlistFrame->setGeometry(p.list2Frame);
    m_addArrow->move(p.arrowRight);
    m_removeArrow->move(p.arrowLeft);
    m_playlist->setGeometry(p.list2);
    paintFrameTitle();
}

// No row, a row without an item and an item without a recording all end the same way: the player
// is given no recording.
void MagicBox::loadRecording(std::optional<int> row)
{
    const Catalogue::Item *item = row ? m_poems.at(*row) : nullptr;
    m_playback->loadRecording(item ? item->recording : std::nullopt);
}

// Only the text is copied, with no look at what the playlist already holds, so a poem can be added
// several times. Without a chosen poem nothing happens.
void MagicBox::addToPlaylist()
{
    const int p = m_poemList->selectedRow();
    if (p >= 0)
        m_playlist->addItem(m_poemList->item(p)->text());
}

void MagicBox::removeFromPlaylist()
{
    int p = m_playlist->selectedRow();
    if (p < 0)
        return;
    m_playlist->deleteItem(p);
    // The selection stays on the same row, now held by the next item, or moves to the new last
    // one. Removing row 2 of three items leaves two, so p becomes 1; removing the only item makes
    // p −1, which selects nothing.
    if (p >= m_playlist->count())
        p = m_playlist->count() - 1;
    m_playlist->setSelectedRow(p);
    if (m_playlist->selectedRow() < 0) {
        // The playlist has run empty, so the choice returns to the first poem; poemChosen is
        // called directly to load its recording.
        m_poemList->setSelectedRow(0);
        poemChosen();
    }
}

void MagicBox::onLeft()
{
    m_arrowPictures.clear();
}

void MagicBox::addArrowEntered()
{
    // The arrow lights up only when a click would add something.
    if (m_poemList->selectedRow() >= 0)
        m_addArrow->loadFromFile(ContentTree::picture(ContentTree::ArrowRight.hover),
                                 m_arrowPictures);
}

void MagicBox::addArrowLeft()
{
    // Unconditional, unlike the hover picture: the selection may have changed while the mouse was
    // over the arrow.
    m_addArrow->loadFromFile(ContentTree::picture(ContentTree::ArrowRight.plain), m_arrowPictures);
}

void MagicBox::removeArrowEntered()
{
    // Lit only when there is an item to remove.
    if (m_playlist->selectedRow() >= 0)
        m_removeArrow->loadFromFile(ContentTree::picture(ContentTree::ArrowLeft.hover),
                                    m_arrowPictures);
}

void MagicBox::removeArrowLeft()
{
    m_removeArrow->loadFromFile(ContentTree::picture(ContentTree::ArrowLeft.plain),
                                m_arrowPictures);
}

void MagicBox::poemChosen()
{
    m_playlist->setSelectedRow(-1);
    const int p = m_poemList->selectedRow();
    if (p < 0)
        return;
    loadRecording(p);
    m_poemList->setToolTip(m_poemList->item(p)->text());
    repaintScreen();
}

void MagicBox::playlistItemChosen()
{
    m_poemList->setSelectedRow(-1);
    const int p = m_playlist->selectedRow();
    if (p < 0)
        return;
    // The text is the item's only link to a poem. Should the two lists ever word their entries
    // differently, the lookup below would find nothing.
    const QString text = m_playlist->item(p)->text();
    m_playlist->setToolTip(text);
    // An item that names no poem (from a hand-edited file) points the player at nothing.
    const int found = m_poemList->rowOf(text);
    loadRecording(found >= 0 ? std::optional<int>(found) : std::nullopt);
    m_playbackButtons->showPlainPictures();
    m_playback->reset();
    repaintScreen();
}

// A double click on a poem of either list, or Enter on it, plays it: its first click has
// chosen and loaded it; the rest is the play button's.
void MagicBox::poemActivated()
{
    m_playback->play();
}

void MagicBox::playlistItemActivated()
{
    m_playback->play();
}

void MagicBox::savePlaylist()
{
    // An empty playlist is not saved, and no dialog opens for it.
    if (m_playlist->count() == 0)
        return;
    const QString path = m_dialogs->saveFileName(this, m_saveName);
    if (path.isEmpty())
        return;
    // The dialog has refused the book's files already; whatever answered in its place is held
    // to the same rule.
    refuseBookFile(path);
    // The next save dialog is offered this path. It is set only after the check, so a refused file
    // is never remembered.
    m_saveName = path;
    // Written in the encoding the book holds, which loadPlaylist sets from the file it read.
    PlaylistFile::save(path, m_playlist->itemTexts(), book().playlistEncoding());
}

void MagicBox::refuseBookFile(const QString &path)
{
    // The exception leaves savePlaylist before anything is written.
    if (const std::optional<QString> own =
            ContentTree::ownFile(book().folder(), path, book().names()))
        throw ProgramError(tr("Playlist nelze uložit do „%1“: je to soubor knihy.").arg(*own));
}

void MagicBox::loadPlaylist()
{
    const QString path = m_dialogs->openFileName(this);
    if (path.isEmpty())
        return;
    // The file is read before anything changes, so a load that throws leaves the playlist and the
    // encoding as they were.
    const PlaylistFile::Contents contents = PlaylistFile::load(path);
    book().setPlaylistEncoding(contents.encoding);
    m_playlist->setItemTexts(contents.items);
    m_playlist->setSelectedRow(-1);
}

void MagicBox::beforeBack()
{
    // The player is closed here; onLeft only lets the arrow pictures go.
    m_playback->closePlayer();
}
