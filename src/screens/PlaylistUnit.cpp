#include "screens/PlaylistUnit.h"

#include "frame/PlaybackBlock.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Picture.h"
#include "platform/PictureFiles.h"
#include "rules/Catalogue.h"
#include "rules/ContentTree.h"
#include "rules/Layout.h"

#include <QLabel>

namespace {
constexpr TColor TextColour = 0x404040;
constexpr TColor PageColour = 0x7E7E7E;
const QString Crimson = QStringLiteral("Crimson Text");
} // namespace

TPlaylistForm::TPlaylistForm(MediaPlayer *player, QWidget *parent)
    : ContentScreen(FrameKind::SeasonPlayer, parent)
{
    setObjectName(QStringLiteral("PlaylistForm"));
    lbEnglish = new Label(Panel);
    lbSlovak = new Label(Panel);
    lbCzech = new Label(Panel);
    lbPage = new Label(Panel);
    MainImage = new Picture(Panel);
    MainImage->setStretch(true);
    MainImage->setProportional(true);

    ListBox1 = new ListBox(Panel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    connect(ListBox1, &ListBox::Click, this, handler(this, &TPlaylistForm::ListBox1Click));
    connect(ListBox1, &ListBox::DblClick, this, handler(this, &TPlaylistForm::ListBox1DblClick));

    block =
        new PlaybackBlock(PlaybackKind::SeasonPlayer, Panel, player ? player : new QtMediaPlayer);
    raiseWindowedControls();
    hide();
    FormCreate();
}

void TPlaylistForm::FormCreate()
{
    fillSeasonEntries(WholeYear, Winter);
}

void TPlaylistForm::FormShow()
{
    TSeason &e = entry();
    // 1. The season's picture, sized from this showing's band height (sized first, so that it
    // is read at the size it is drawn at).
    const Layout::Size pic = Layout::mainPicture(SH(), Layout::bandHeight(SH()));
    MainImage->resize(pic.width, pic.height);
    // The strip's motif and the buttons' pictures are decoded on other cores while this thread
    // reads the catalogue and lays out the texts. The season's picture is read first, as its
    // failure ends the showing here; it is decoded on another core too, already scaled to the
    // size it is drawn at, so that the paint only copies it.
    PicturePrefetch prefetch(QStringList{ContentTree::picture(e.BottomImage.Image)} +
                             PlaybackBlock::plainPictures());
    const QString mainImage = ContentTree::picture(e.MainImage);
    prefetch.addAtDrawSize(mainImage, MainImage->drawSizeRule());
    MainImage->loadFromFile(mainImage, &prefetch);
    // 2. Top band, list frame, title.
    showFrameTop();
    // 3. Texts.
    for (QLabel *l : {lbEnglish, lbSlovak, lbCzech})
        applyLabelFont(l, Crimson, TextColour, 25, true);
    applyLabelFont(lbPage, Crimson, PageColour, 20, true);
    for (QLabel *l : {lbEnglish, lbSlovak, lbCzech, lbPage}) {
        l->clear();
        l->adjustSize();
    }
    // 4. The poem list inside the list frame.
    applyLabelFont(ListBox1, Crimson, TextColour, 12, true);
    ListBox1->resize(imgList->width() - 60, imgList->height() - 55);
    // 5. The poems of the entry's range.
    ListBox1->setItems(Catalogue::read(e));
    ListBox1->setItemIndex(0);
    // 6.–8. The first poem's texts and its recording, loaded and silent.
    showTexts(ListBox1->ItemIndex());
    centreLabels();
    LoadPoem();
    // 9. Bottom band, 10. the strip, 11. the buttons back to their plain look.
    showFrameBottom();
    buildStrip(&prefetch);
    block->fullReset(&prefetch);
}

void TPlaylistForm::showTexts(int p)
{
    const TNamePoem poem = p >= 0 ? entry().NamePoem[p + 1] : TNamePoem();
    lbEnglish->setText(poem.English);
    lbSlovak->setText(poem.Slovak);
    lbCzech->setText(poem.Czech);
    lbPage->setText(poem.PageNumber);
    for (QLabel *l : {lbEnglish, lbSlovak, lbCzech, lbPage})
        l->adjustSize();
}

void TPlaylistForm::centreLabels()
{
    for (QLabel *l : {lbEnglish, lbSlovak, lbCzech, lbPage})
        l->move(Layout::centredOn(MainImage->x(), MainImage->width(), l->width()), l->y());
}

void TPlaylistForm::LoadPoem()
{
    const int p = ListBox1->ItemIndex();
    // An empty range has no poem: the player is pointed at nothing.
    if (p < 0) {
        block->LoadPoem(std::nullopt);
        return;
    }
    const TSeason &e = entry();
    block->LoadPoem(Catalogue::audioPath(p + e.FirstPoem, e.NamePoem[p + 1].English));
}

void TPlaylistForm::buildStrip(PicturePrefetch *prefetch)
{
    const TSeason &e = entry();
    for (Picture *old : std::as_const(image))
        old->hide();
    const QImage motif = PictureFiles::read(ContentTree::picture(e.BottomImage.Image), prefetch);
    const int h = BottomPanel->height();
    const QList<int> lefts = Layout::stripLefts(SW(), e.BottomImage.Width);
    // Earlier strips are reused, not piled up: surplus pictures are freed.
    while (image.size() > lefts.size())
        delete image.takeLast();
    while (image.size() < lefts.size()) {
        auto *p = new Picture(BottomPanel);
        p->setStretch(true);
        p->setProportional(true);
        image.append(p);
    }
    // Every strip picture shows the motif at the same size: it is scaled once for all.
    QPixmap shown = QPixmap::fromImage(motif);
    for (qsizetype i = 0; i < lefts.size(); ++i) {
        Picture *p = image[i];
        p->setGeometry(lefts[i], Layout::stripTop(h), e.BottomImage.Width, h);
        p->setPicture(shown);
        if (i == 0 && p->drawRect().size() != shown.size()) {
            shown =
                shown.scaled(p->drawRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p->setPicture(shown);
        }
        p->show();
    }
}

void TPlaylistForm::FormPaint()
{
    paintFrameBegin();
    const QRect frame = imgList->geometry();
    const Layout::SeasonPlayerPlacement p = Layout::seasonPlayer(
        SW(), frame, BottomPanel->y(), {MainImage->width(), MainImage->height()});
    ListBox1->move(p.list);
    MainImage->move(p.picture);
    placeBackButton();
    block->PlayPanel->move(p.playPanel);
    QLabel *labels[] = {lbEnglish, lbSlovak, lbCzech, lbPage};
    for (int i = 0; i < 4; ++i)
        labels[i]->move(labels[i]->x(), p.labelTops[i]);
    centreLabels();
    // Where the play panel would cover the page number, it stands beside the panel instead.
    lbPage->move(
        Layout::pageLabel(lbPage->geometry(), QRect(p.playPanel, block->PlayPanel->size())));
    paintFrameTitle();
}

void TPlaylistForm::ListBox1Click()
{
    const int p = ListBox1->ItemIndex();
    if (p < 0)
        return;
    LoadPoem();
    ListBox1->setToolTip(ListBox1->item(p)->text());
    showTexts(p);
    block->fullReset();
    repaintScreen();
}

// A double click on a poem, or Enter on it, plays it: its first click has chosen and loaded it;
// the rest is the play button's.
void TPlaylistForm::ListBox1DblClick()
{
    block->ImgBtn1Click();
}

void TPlaylistForm::FormHide()
{
    // The season's picture and the strip are read again by the next showing: a screen that is
    // left keeps none of them.
    MainImage->clear();
    for (Picture *p : std::as_const(image))
        p->clear();
}

void TPlaylistForm::beforeBack()
{
    for (Picture *p : std::as_const(image))
        p->hide();
    block->closePlayer();
}
