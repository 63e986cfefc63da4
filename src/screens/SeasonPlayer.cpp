#include "screens/SeasonPlayer.h"

#include "frame/PlaybackButtons.h"
#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureFiles.h"
#include "rules/Catalogue.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/ProgramError.h"

#include <QLabel>

#include <exception>

namespace {
constexpr BgrColour TextColour = 0x404040;
constexpr BgrColour PageColour = 0x7E7E7E;
const QString Crimson = QStringLiteral("Crimson Text");

// Runs a step of a showing that the rest of the showing does not need: a picture that cannot be
// read must not keep the rhymes from playing. The step's error is kept in `first`, unless an
// earlier one is there, to be raised once the showing is done.
template <typename Step> void keepingError(std::exception_ptr &first, Step step)
{
    try {
        step();
    } catch (const ProgramError &) {
        if (!first)
            first = std::current_exception();
    }
}
} // namespace

SeasonPlayer::SeasonPlayer(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                           MediaPlayer *player, QWidget *parent)
    : ContentScreen(book, navigator, art, FrameKind::SeasonPlayer, parent)
{
    setObjectName(QStringLiteral("PlaylistForm"));
    m_englishLabel = new Label(m_clientPanel);
    m_slovakLabel = new Label(m_clientPanel);
    m_czechLabel = new Label(m_clientPanel);
    m_pageLabel = new Label(m_clientPanel);
    m_englishLabel->setObjectName(QStringLiteral("lbEnglish"));
    m_slovakLabel->setObjectName(QStringLiteral("lbSlovak"));
    m_czechLabel->setObjectName(QStringLiteral("lbCzech"));
    m_pageLabel->setObjectName(QStringLiteral("lbPage"));
    m_seasonPicture = new Picture(book.names(), m_clientPanel);
    m_seasonPicture->setStretch(true);
    m_seasonPicture->setProportional(true);

    m_poemList = new ListBox(m_clientPanel);
    m_poemList->setObjectName(QStringLiteral("ListBox1"));
    connect(m_poemList, &ListBox::userSelected, this, handler(this, &SeasonPlayer::poemChosen));
    connect(m_poemList, &ListBox::userActivated, this, handler(this, &SeasonPlayer::poemActivated));

    m_playback = new Playback(player ? player : new AudioPlayer(book.names()), this);
    m_playbackButtons =
        new PlaybackButtons(PlaybackKind::SeasonPlayer, m_clientPanel, book.names(), art);
    m_playbackButtons->setPlayback(m_playback);
    raiseWindowedControls();
    hide();
}

void SeasonPlayer::onShown()
{
    const Season &e = entry();
    // 1. The season's picture, sized from this showing's band height (sized first, so that it
    // is read at the size it is drawn at).
    const Layout::Size pic = fullPictureSize();
    m_seasonPicture->resize(pic.width, pic.height);
    // The strip's pictures are placed now too, so that its motif is read at their size.
    placeStrip();
    // The strip's motif and the buttons' pictures are decoded on other cores while this thread
    // reads the catalogue and lays out the texts. The season's picture is decoded on another
    // core too. The season's picture and the motif are decoded already scaled to the size they
    // are drawn at, in the screen's device pixels, so that the paint only copies them.
    PicturePrefetch prefetch(book().names(), PlaybackButtons::plainPictures());
    prefetch.addAtDrawSize(ContentTree::picture(e.strip.file), m_strip.first()->drawSizeRule());
    const QString mainImage = ContentTree::picture(e.picture);
    prefetch.addAtDrawSize(mainImage, m_seasonPicture->drawSizeRule());
    // A picture that cannot be read is reported once, after the list, the texts and the
    // recording are in place: the season's rhymes play without it. The first such error is
    // the one shown.
    std::exception_ptr pictureError;
    keepingError(pictureError, [&] { m_seasonPicture->loadFromFile(mainImage, &prefetch); });
    // 2. Top band, list frame, title.
    showFrameTop();
    // 3. Texts.
    for (QLabel *l : {m_englishLabel, m_slovakLabel, m_czechLabel})
        applyLabelFont(l, Crimson, TextColour, 25, true);
    applyLabelFont(m_pageLabel, Crimson, PageColour, 20, true);
    for (QLabel *l : {m_englishLabel, m_slovakLabel, m_czechLabel, m_pageLabel}) {
        l->clear();
        l->adjustSize();
    }
    // 4. The poem list inside the list frame.
    applyLabelFont(m_poemList, Crimson, TextColour, 12, true);
    sizeFrameList(m_poemList);
    // 5. The poems of the entry's range.
    m_poems = Catalogue::read(e, book().names());
    m_poemList->setItemTexts(m_poems.listEntries());
    m_poemList->setSelectedRow(0);
    // 6.–8. The first poem's texts and its recording, loaded and silent.
    showTexts(m_poemList->selectedRow());
    centreLabels();
    loadRecording();
    // 9. Bottom band, 10. the strip, 11. the buttons back to their plain look.
    showFrameBottom();
    keepingError(pictureError, [&] { buildStrip(&prefetch); });
    keepingError(pictureError, [&] { m_playbackButtons->showPlainPictures(&prefetch); });
    m_playback->reset();
    if (pictureError)
        std::rethrow_exception(pictureError);
}

Layout::Size SeasonPlayer::fullPictureSize() const
{
    return Layout::mainPicture(screenHeight(), Layout::bandHeight(screenHeight()));
}

void SeasonPlayer::showTexts(int p)
{
    const Catalogue::Item *item = m_poems.at(p);
    const Poem poem = item ? item->poem : Poem();
    m_englishLabel->setText(poem.english);
    m_slovakLabel->setText(poem.slovak);
    m_czechLabel->setText(poem.czech);
    m_pageLabel->setText(poem.page);
    for (QLabel *l : {m_englishLabel, m_slovakLabel, m_czechLabel, m_pageLabel})
        l->adjustSize();
}

void SeasonPlayer::centreLabels()
{
    for (QLabel *l : {m_englishLabel, m_slovakLabel, m_czechLabel, m_pageLabel})
        l->move(Layout::nameLeft(m_seasonPicture->x(), m_seasonPicture->width(), l->width(),
                                 m_listFrame->geometry().right() + 1),
                l->y());
}

void SeasonPlayer::loadRecording()
{
    // An empty range has no poem: the player is pointed at nothing.
    const Catalogue::Item *item = m_poems.at(m_poemList->selectedRow());
    m_playback->loadRecording(item ? item->recording : std::nullopt);
}

void SeasonPlayer::placeStrip()
{
    const Season &e = entry();
    for (Picture *old : std::as_const(m_strip))
        old->hide();
    // The band is as high as showFrameBottom makes it.
    const int h = Layout::bandHeight(screenHeight());
    const QList<int> lefts = Layout::stripLefts(screenWidth(), e.strip.width);
    // Earlier strips are reused, not piled up: surplus pictures are freed.
    while (m_strip.size() > lefts.size())
        delete m_strip.takeLast();
    while (m_strip.size() < lefts.size()) {
        auto *p = new Picture(book().names(), m_bottomBand);
        p->setStretch(true);
        p->setProportional(true);
        m_strip.append(p);
    }
    for (qsizetype i = 0; i < lefts.size(); ++i)
        m_strip[i]->setGeometry(lefts[i], Layout::stripTop(h), e.strip.width, h);
}

void SeasonPlayer::buildStrip(PicturePrefetch *prefetch)
{
    // Every strip picture shows the motif at the same size: the first reads it at that size, in
    // device pixels, and the others share what it read.
    Picture *first = m_strip.first();
    first->loadFromFile(ContentTree::picture(entry().strip.file), prefetch);
    for (Picture *p : std::as_const(m_strip)) {
        if (p != first)
            p->showPictureOf(*first);
        p->show();
    }
}

void SeasonPlayer::layOut()
{
    paintFrameBegin();
    const QRect frame = m_listFrame->geometry();
    // Where the client area is lower than the screen (a taskbar), the picture is made lower so
    // that the play panel above it stays clear of the names.
    const Layout::SeasonPlayerPlacement p =
        Layout::seasonPlayer(screenWidth(), frame, m_bottomBand->y(), fullPictureSize(),
                             QFontMetrics(m_czechLabel->font()).height());
    placeFrameList(m_poemList, p.list);
    m_seasonPicture->setGeometry(p.picture);
    placeBackButton();
    m_playbackButtons->move(p.playPanel);
    QLabel *labels[] = {m_englishLabel, m_slovakLabel, m_czechLabel, m_pageLabel};
    for (int i = 0; i < 4; ++i)
        labels[i]->move(labels[i]->x(), p.labelTops[i]);
    centreLabels();
    // Where the play panel would cover the page number's digits, it stands beside the panel.
    m_pageLabel->move(Layout::pageLabel(m_pageLabel->geometry(), textInkRect(m_pageLabel),
                                        QRect(p.playPanel, m_playbackButtons->size())));
    paintFrameTitle();
}

void SeasonPlayer::poemChosen()
{
    const int p = m_poemList->selectedRow();
    if (p < 0)
        return;
    loadRecording();
    m_poemList->setToolTip(m_poemList->item(p)->text());
    showTexts(p);
    m_playbackButtons->showPlainPictures();
    m_playback->reset();
    repaintScreen();
}

// A double click on a poem, or Enter on it, plays it: its first click has chosen and loaded it;
// the rest is the play button's.
void SeasonPlayer::poemActivated()
{
    m_playback->play();
}

void SeasonPlayer::onLeft()
{
    // The season's picture and the strip are read again by the next showing: a screen that is
    // left keeps none of them.
    m_seasonPicture->clear();
    for (Picture *p : std::as_const(m_strip))
        p->clear();
}

void SeasonPlayer::beforeBack()
{
    for (Picture *p : std::as_const(m_strip))
        p->hide();
    m_playback->closePlayer();
}
