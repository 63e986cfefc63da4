/*
 * Shows the four playback buttons and turns clicks into the signals play, pause, stop and
 * toggleLoop, with no player of its own. setPlayback ties those signals to a Playback and brings
 * its reports back, so the active button and the repeat flag held here are copies that decide
 * which hover picture stays on. Pictures come from a shelf that is stocked when the panel is shown
 * and cleared when it is hidden, or from a prefetch the caller hands in.
 */
#include "frame/PlaybackButtons.h"

#include "art/BuiltinArt.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "rules/ContentTree.h"

#include <QShowEvent>

namespace {
using Button = PlaybackButtons::Button;

// Listed in the order of their places, 0 to 3, which the built-in pictures in the constructor
// follow too.
constexpr std::array<Button, 4> AllButtons = {Button::Play, Button::Pause, Button::Stop,
                                              Button::Loop};

// Where a button stands in the panel, in ContentTree::PlaybackButtons and in its object name.
constexpr std::size_t place(Button b)
{
    return std::size_t(b);
}
} // namespace

PlaybackButtons::PlaybackButtons(const PlaybackTraits &traits, QWidget *parent, NameLookup &names,
                                 BuiltinArt::Cache &art)
    : QWidget(parent), m_shelf(names)
{
    setObjectName(QStringLiteral("PlayPanel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(traits.panelWidth, 104);

    // Until the screen resets them, the buttons show the built-in pictures.
    const std::array<BuiltinArt::Name, 4> builtin = {
        BuiltinArt::Name::Play, BuiltinArt::Name::Pause, BuiltinArt::Name::Stop,
        BuiltinArt::Name::Replay};
    for (Button b : AllButtons) {
        const std::size_t i = place(b);
        auto *p = new PictureButton(names, this);
        p->setObjectName(QStringLiteral("ImgBtn%1").arg(i + 1));
        // Play takes its left edge from the traits; the others stand at 114, 228 and 342, the last
        // ending at 442 within the panel.
        p->setGeometry(i == 0 ? traits.firstButtonLeft : 114 * int(i), 0, 100, 100);
        p->setCursor(Qt::PointingHandCursor);
        art.show(p, builtin[i]);
        m_buttons[i] = p;
        // The button is captured by value, as the handler outlives this turn of the loop.
        connect(p, &PictureButton::mouseEntered, this, handler([this, b] { buttonEntered(b); }));
        connect(p, &PictureButton::mouseLeft, this, handler([this, b] { buttonLeft(b); }));
    }
    // Clicks are only passed on as signals, so they do nothing until setPlayback has connected a
    // playback.
    connect(button(Button::Play), &PictureButton::clicked, this, &PlaybackButtons::play);
    connect(button(Button::Pause), &PictureButton::clicked, this, &PlaybackButtons::pause);
    connect(button(Button::Stop), &PictureButton::clicked, this, &PlaybackButtons::stop);
    connect(button(Button::Loop), &PictureButton::clicked, this, &PlaybackButtons::toggleLoop);
    updateAccessibleNames();
}

// Meant to be called once for a playback: a second call would connect everything again, and one
// click on loop would then toggle it twice, back to where it was.
void PlaybackButtons::setPlayback(Playback *playback)
{
    connect(this, &PlaybackButtons::play, playback, handler(playback, &Playback::play));
    connect(this, &PlaybackButtons::pause, playback, handler(playback, &Playback::pause));
    connect(this, &PlaybackButtons::stop, playback, handler(playback, &Playback::stop));
    connect(this, &PlaybackButtons::toggleLoop, playback, handler(playback, &Playback::toggleLoop));
    connect(playback, &Playback::activeButtonChanged, this, &PlaybackButtons::setActiveButton);
    // A direct call rather than a signal, since Playback runs it before taking the state: if a
    // picture fails to load and raises, neither side changes its active button. No connection
    // guards the captured `this`, so the buttons must be there whenever the playback reports.
    playback->setStateView([this](Playback::ActiveButton active) { showPlayerState(active); });
    connect(playback, &Playback::loopChanged, this, &PlaybackButtons::setLoop);
    connect(playback, &Playback::errorOccurred, this,
            [](const QString &message) { Application::reportError(message); });
    // Signals tell only of later changes, so the present state is copied once by hand.
    setActiveButton(playback->activeButton());
    setLoop(playback->loop());
}

void PlaybackButtons::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, as when a minimised window is restored; the
    // shelf was not cleared for those and needs no new stock.
    if (!e->spontaneous()) {
        QStringList files = plainPictures();
        // Hover pictures join the plain ones, eight files in all, so that both sides of a pointer
        // move are covered.
        for (Button b : AllButtons)
            files << hoverPicture(b);
        m_shelf.stock(files);
    }
}

void PlaybackButtons::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Mirrors showEvent: what a showing stocked is dropped when the program hides the panel, not
    // when the window is minimised.
    if (!e->spontaneous())
        m_shelf.clear();
}

PictureButton *PlaybackButtons::button(Button b) const
{
    return m_buttons[place(b)];
}

QString PlaybackButtons::plainPicture(Button b)
{
    return ContentTree::picture(ContentTree::PlaybackButtons[place(b)].plain);
}

QString PlaybackButtons::hoverPicture(Button b)
{
    return ContentTree::picture(ContentTree::PlaybackButtons[place(b)].hover);
}

QStringList PlaybackButtons::plainPictures()
{
    QStringList files;
    for (Button b : AllButtons)
        files << plainPicture(b);
    return files;
}

// Hover and state changes pass no prefetch and read through the shelf; a prefetch comes only by
// way of showPlainPictures.
void PlaybackButtons::load(Button b, bool hover, PicturePrefetch *prefetch)
{
    const QString file = hover ? hoverPicture(b) : plainPicture(b);
    Picture *shown = button(b);
    if (!prefetch) {
        shown->loadFromFile(file, m_shelf);
        return;
    }
    shown->loadFromFile(file, prefetch);
    // What the showing read whole serves the shelf too, rather than being decoded again after
    // the paint.
    if (shown->picture().size() == shown->naturalSize())
        m_shelf.keep(file, shown->picture());
}

void PlaybackButtons::updateAccessibleNames()
{
    button(Button::Play)->setAccessibleName(tr("Přehrát"));
    button(Button::Pause)->setAccessibleName(tr("Pozastavit"));
    button(Button::Stop)->setAccessibleName(tr("Zastavit"));
    button(Button::Loop)
        ->setAccessibleName(m_loop ? tr("Opakovat — zapnuto") : tr("Opakovat — vypnuto"));
}

// Takes the state without touching pictures: after a click, they wait for the player's own report.
void PlaybackButtons::setActiveButton(Playback::ActiveButton activeButton)
{
    m_activeButton = activeButton;
}

// Loads before it takes the state, so that a load that raises leaves m_activeButton as it was. For
// Pause, that button gets its hover picture and play and stop their plain ones.
void PlaybackButtons::showPlayerState(Playback::ActiveButton activeButton)
{
    load(Button::Play, activeButton == Playback::ActiveButton::Play);
    load(Button::Pause, activeButton == Playback::ActiveButton::Pause);
    load(Button::Stop, activeButton == Playback::ActiveButton::Stop);
    m_activeButton = activeButton;
}

// Changes no picture. After a click the pointer is still on the button, and buttonLeft settles the
// picture later; when repeat is reset from elsewhere, showPlainPicture has to be called for it.
void PlaybackButtons::setLoop(bool on)
{
    m_loop = on;
    updateAccessibleNames();
}

// Replaces the pictures alone, even that of an active button; the state is cleared separately by
// Playback::reset.
void PlaybackButtons::showPlainPictures(PicturePrefetch *prefetch)
{
    for (Button b : AllButtons)
        load(b, false, prefetch);
}

void PlaybackButtons::showPlainPicture(Button b)
{
    load(b, false);
}

void PlaybackButtons::buttonEntered(Button b)
{
    load(b, true);
}

// Loop is judged by its own flag, so it can be active together with play, pause or stop.
bool PlaybackButtons::isActive(Button b) const
{
    switch (b) {
    case Button::Play:
        return m_activeButton == Playback::ActiveButton::Play;
    case Button::Pause:
        return m_activeButton == Playback::ActiveButton::Pause;
    case Button::Stop:
        return m_activeButton == Playback::ActiveButton::Stop;
    case Button::Loop:
        return m_loop;
    }
    return false; // no button
}

// With repeat on, leaving the loop button keeps its hover picture; with repeat off, the plain one
// returns.
void PlaybackButtons::buttonLeft(Button b)
{
    if (!isActive(b))
        load(b, false);
}
