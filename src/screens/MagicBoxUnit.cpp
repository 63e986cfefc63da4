/*
 * Lets the user gather poems from the list of all poems into a playlist, play them, and save or
 * load that playlist as a file. The constructor builds the widgets once; FormShow refills the
 * lists at each showing, and FormPaint puts everything in its place. Both lists feed one playback
 * block: a click in either clears the other's selection and passes a poem number through LoadPoem.
 * Playlist items are plain texts, so their poem is found again by looking the text up in ListBox1,
 * which must therefore be filled first.
 */
#include "screens/MagicBoxUnit.h"

#include "art/BuiltinArt.h"
#include "frame/PlaybackBlock.h"
#include "platform/Application.h"
#include "platform/FileDialogs.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Picture.h"
#include "rules/Catalogue.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/PlaylistFile.h"

namespace {

// Playlists are saved in the encoding of the last playlist file read in this run.
PlaylistFile::Encoding lastReadEncoding = PlaylistFile::Encoding::Ansi;

// The parent widget owns the new picture, so callers keep a bare pointer and never delete it. The
// accessible name gives screen readers words for a button that is only a picture; the list frame
// is given none.
Picture *builtinPicture(QWidget *parent, const char *name, const char *objectName, QSize size,
                        const QString &accessibleName = {})
{
    auto *p = new Picture(parent);
    p->setObjectName(QLatin1String(objectName));
    BuiltinArt::show(p, QLatin1String(name));
    p->resize(size);
    p->setAccessibleName(accessibleName);
    return p;
}

} // namespace

TMagicBoxForm::TMagicBoxForm(MediaPlayer *player, std::unique_ptr<FileDialogs> dialogs,
                             QWidget *parent)
    : ContentScreen(FrameKind::MagicBox, parent),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<FileDialogs>()),
      m_saveName(QStringLiteral("playlist1.txt"))
{
    setObjectName(QStringLiteral("MagicBoxForm"));
    ImgList2 = builtinPicture(Panel, "listframe.png", "ImgList2", {450, 362});
    ImgList2->setStretch(true);
    ImgArrowRight = builtinPicture(Panel, "arrow_right.png", "ImgArrowRight", {105, 46},
                                   QStringLiteral("Přidat do playlistu"));
    ImgArrowLeft = builtinPicture(Panel, "arrow_left.png", "ImgArrowLeft", {105, 49},
                                  QStringLiteral("Odebrat z playlistu"));
    ImgSave =
        builtinPicture(Panel, "save.png", "ImgSave", {215, 89}, QStringLiteral("Uložit playlist"));
    ImgLoad =
        builtinPicture(Panel, "load.png", "ImgLoad", {215, 89}, QStringLiteral("Načíst playlist"));
    ImgSave->setCursor(Qt::PointingHandCursor);
    ImgLoad->setCursor(Qt::PointingHandCursor);

    ListBox1 = new ListBox(Panel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new ListBox(Panel);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    block = new PlaybackBlock(PlaybackKind::MagicBox, Panel, player ? player : new QtMediaPlayer);
    // Either list may hold the chosen poem, so a selected row in one of them is enough; with both
    // at -1 the answer is no.
    block->playAllowed = [this] {
        return ListBox1->ItemIndex() >= 0 || ListBox2->ItemIndex() >= 0;
    };
    raiseWindowedControls();

    connect(ListBox1, &ListBox::Click, this, handler(this, &TMagicBoxForm::ListBox1Click));
    connect(ListBox2, &ListBox::Click, this, handler(this, &TMagicBoxForm::ListBox2Click));
    connect(ListBox1, &ListBox::DblClick, this, handler(this, &TMagicBoxForm::ListBox1DblClick));
    connect(ListBox2, &ListBox::DblClick, this, handler(this, &TMagicBoxForm::ListBox2DblClick));
    connect(ImgArrowRight, &Picture::clicked, this,
            handler(this, &TMagicBoxForm::ImgArrowRightClick));
    connect(ImgArrowLeft, &Picture::clicked, this,
            handler(this, &TMagicBoxForm::ImgArrowLeftClick));
    connect(ImgArrowRight, &Picture::mouseEntered, this,
            handler(this, &TMagicBoxForm::ImgArrowRightMouseEnter));
    connect(ImgArrowRight, &Picture::mouseLeft, this,
            handler(this, &TMagicBoxForm::ImgArrowRightMouseLeave));
    connect(ImgArrowLeft, &Picture::mouseEntered, this,
            handler(this, &TMagicBoxForm::ImgArrowLeftMouseEnter));
    connect(ImgArrowLeft, &Picture::mouseLeft, this,
            handler(this, &TMagicBoxForm::ImgArrowLeftMouseLeave));
    connect(ImgSave, &Picture::clicked, this, handler(this, &TMagicBoxForm::ImgSaveClick));
    connect(ImgLoad, &Picture::clicked, this, handler(this, &TMagicBoxForm::ImgLoadClick));
    hide();
    FormCreate();
}

TMagicBoxForm::~TMagicBoxForm() = default;

void TMagicBoxForm::FormCreate()
{
    fillSeasonEntries(MagicBox, MagicBox);
}

void TMagicBoxForm::FormShow()
{
    showFrameTop();
    const QString crimson = QStringLiteral("Crimson Text");
    applyLabelFont(ListBox1, crimson, 0x404040, 12, true);
    // FormPaint only moves this list, so the size set here lasts for the whole showing.
    ListBox1->resize(imgList->width() - 60, imgList->height() - 85);
    applyLabelFont(ListBox2, crimson, 0x404040, 12, true);
    // Before any FormPaint the frame is 450 by 362, which gives 390 by 307. FormPaint then
    // replaces the geometry of both the frame and this list with the layout's.
    ListBox2->resize(ImgList2->width() - 60, ImgList2->height() - 55);

    const QStringList entries = Catalogue::read(entry());
    ListBox1->setItems(entries);
    // Each showing starts with an empty playlist; items not saved before are gone.
    ListBox2->setItems({});
    ListBox1->setItemIndex(0);
    // Poem numbers start at 1 while rows start at 0, hence 1 for the row just selected. An empty
    // catalogue points the player at nothing.
    LoadPoem(entries.isEmpty() ? std::nullopt : std::optional<int>(1));

    showFrameBottom();
    block->loopReset();
    showFrameFlowers();
}

void TMagicBoxForm::FormPaint()
{
    paintFrameBegin();
    // The width of ImgList2 is an input here and is set again from the result below, so each paint
    // starts from the width the previous one left.
    const Layout::MagicBoxPlacement p =
        Layout::magicBox(SW(), imgList->geometry(), BottomPanel->y(), block->PlayPanel->width(),
                         ImgLoad->width(), ImgList2->width());
    ListBox1->move(p.list1);
    placeBackButton();
    block->PlayPanel->move(p.playPanel);
    ImgSave->move(p.save);
    ImgLoad->move(p.load);
    ImgList2->setGeometry(p.list2Frame);
    ImgArrowRight->move(p.arrowRight);
    ImgArrowLeft->move(p.arrowLeft);
    ListBox2->setGeometry(p.list2);
    paintFrameTitle();
}

void TMagicBoxForm::LoadPoem(std::optional<int> index)
{
    // The number also indexes NamePoem, so it is checked before that read: 0 and MaxPoems + 1 both
    // end here, and 1 and MaxPoems pass.
    if (!index || *index < 1 || *index > MaxPoems) {
        block->LoadPoem(std::nullopt);
        return;
    }
    block->LoadPoem(Catalogue::audioPath(*index, entry().NamePoem[*index].English));
}

void TMagicBoxForm::ImgArrowRightClick()
{
    const int p = ListBox1->ItemIndex();
    // Equal texts are not looked for, so a second click adds the same poem again.
    if (p >= 0)
        ListBox2->addItem(ListBox1->item(p)->text());
}

void TMagicBoxForm::ImgArrowLeftClick()
{
    int p = ListBox2->ItemIndex();
    if (p < 0)
        return;
    ListBox2->deleteItem(p);
    // The selection stays on the same row number, now the following item, or steps back at the
    // end. Of three items, deleting row 1 keeps 1, and deleting row 2 leaves a count of 2 and
    // gives 1. Deleting the only item gives -1, no selection.
    if (p >= ListBox2->count())
        p = ListBox2->count() - 1;
    ListBox2->setItemIndex(p);
    if (ListBox2->ItemIndex() < 0) {
        // With the playlist empty, the choice returns to the first of all poems. The click handler
        // is called directly so that its recording is loaded as after a real click.
        ListBox1->setItemIndex(0);
        ListBox1Click();
    }
}

void TMagicBoxForm::ImgArrowRightMouseEnter()
{
    // The arrow lights up under the same condition that lets its click do something.
    if (ListBox1->ItemIndex() >= 0)
        ImgArrowRight->loadFromFile(ContentTree::picture(ContentTree::ArrowRight.hover));
}

void TMagicBoxForm::ImgArrowRightMouseLeave()
{
    ImgArrowRight->loadFromFile(ContentTree::picture(ContentTree::ArrowRight.plain));
}

void TMagicBoxForm::ImgArrowLeftMouseEnter()
{
    if (ListBox2->ItemIndex() >= 0)
        ImgArrowLeft->loadFromFile(ContentTree::picture(ContentTree::ArrowLeft.hover));
}

void TMagicBoxForm::ImgArrowLeftMouseLeave()
{
    // Restored without asking for a selection: removing the last item clears it while the pointer
    // is still over the arrow.
    ImgArrowLeft->loadFromFile(ContentTree::picture(ContentTree::ArrowLeft.plain));
}

void TMagicBoxForm::ListBox1Click()
{
    ListBox2->setItemIndex(-1);
    const int p = ListBox1->ItemIndex();
    if (p < 0)
        return;
    // Turns a row into a poem number: with FirstPoem 1, row 4 is poem 5.
    LoadPoem(p + entry().FirstPoem);
    ListBox1->setToolTip(ListBox1->item(p)->text());
    repaintScreen();
}

void TMagicBoxForm::ListBox2Click()
{
    ListBox1->setItemIndex(-1);
    const int p = ListBox2->ItemIndex();
    if (p < 0)
        return;
    const QString text = ListBox2->item(p)->text();
    ListBox2->setToolTip(text);
    // An item that names no poem (from a hand-edited file) points the player at nothing.
    const int found = ListBox1->IndexOf(text);
    // The row in ListBox1 gives the number, not the row in the playlist: with FirstPoem 1, a text
    // in playlist row 0 that is found at row 6 is poem 7.
    LoadPoem(found >= 0 ? std::optional<int>(found + entry().FirstPoem) : std::nullopt);
    block->fullReset();
    repaintScreen();
}

// A double click on a poem of either list, or Enter on it, plays it: its first click has
// chosen and loaded it; the rest is the play button's.
void TMagicBoxForm::ListBox1DblClick()
{
    block->ImgBtn1Click();
}

void TMagicBoxForm::ListBox2DblClick()
{
    block->ImgBtn1Click();
}

void TMagicBoxForm::ImgSaveClick()
{
    if (ListBox2->count() == 0)
        return;
    const QString path = m_dialogs->saveFileName(this, m_saveName);
    if (path.isEmpty())
        return;
    // Kept before writing, so the next dialog is given this path even if the save raises an error.
    m_saveName = path;
    PlaylistFile::save(path, ListBox2->Items(), lastReadEncoding);
}

void TMagicBoxForm::ImgLoadClick()
{
    const QString path = m_dialogs->openFileName(this);
    if (path.isEmpty())
        return;
    // Read completely before anything is changed: if loading raises an error, the playlist and the
    // encoding for saving stay as they were.
    const PlaylistFile::Contents contents = PlaylistFile::load(path);
    lastReadEncoding = contents.encoding;
    // The file's items replace the current playlist; they are not added to it.
    ListBox2->setItems(contents.items);
    ListBox2->setItemIndex(-1);
}

void TMagicBoxForm::beforeBack()
{
    block->closePlayer();
}
