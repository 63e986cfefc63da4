#include "frame/Playback.h"

#include "platform/Application.h"

namespace {
// The active button of a state the player reports; nothing for a number the player does not
// give its states.
std::optional<Playback::ActiveButton> activeButtonOf(MediaPlayer::State state)
{
    switch (state) {
    case MediaPlayer::State::Stopped:
        return Playback::ActiveButton::Stop;
    case MediaPlayer::State::Paused:
        return Playback::ActiveButton::Pause;
    case MediaPlayer::State::Playing:
        return Playback::ActiveButton::Play;
    }
    return std::nullopt;
}
} // namespace

Playback::Playback(MediaPlayer *player, QObject *parent) : QObject(parent), m_player(player)
{
    player->setParent(this);
    connect(player, &MediaPlayer::stateChanged, this, handler(this, &Playback::followPlayer));
    connect(player, &MediaPlayer::errorOccurred, this, &Playback::errorOccurred);
}

void Playback::setPlayAllowed(std::function<bool()> allowed)
{
    m_playAllowed = std::move(allowed);
}

void Playback::setStateView(std::function<void(ActiveButton)> show)
{
    m_showState = std::move(show);
}

void Playback::play()
{
    if (m_playAllowed && !m_playAllowed())
        return;
    m_player->play();
    setActiveButton(ActiveButton::Play);
}

void Playback::pause()
{
    if (m_activeButton != ActiveButton::Play)
        return;
    m_player->pause();
    setActiveButton(ActiveButton::Pause);
}

void Playback::stop()
{
    m_player->stop();
    setActiveButton(ActiveButton::Stop);
}

void Playback::toggleLoop()
{
    setLoop(!m_loop);
}

void Playback::loadRecording(const std::optional<QString> &audioPath)
{
    m_player->setSource(audioPath.value_or(QString()));
    m_player->stop();
}

void Playback::reset()
{
    setLoop(false);
    setActiveButton(ActiveButton::None);
}

void Playback::resetLoop()
{
    setLoop(false);
}

void Playback::closePlayer()
{
    m_player->close();
}

void Playback::setActiveButton(ActiveButton activeButton)
{
    if (activeButton == m_activeButton)
        return;
    m_activeButton = activeButton;
    Q_EMIT activeButtonChanged(activeButton);
}

void Playback::setLoop(bool on)
{
    const bool changed = on != m_loop;
    m_loop = on;
    if (changed)
        Q_EMIT loopChanged(on);
    // Told every time, also when it is off already: a screen's reset puts the player back to
    // play once, whatever it was left at.
    m_player->setMode(MediaPlayer::Mode::Loop, on);
}

void Playback::followPlayer(MediaPlayer::State state)
{
    const std::optional<ActiveButton> active = activeButtonOf(state);
    if (!active)
        return;
    // The pictures first, then the state: a picture that cannot be read keeps the state the
    // buttons still show.
    if (m_showState)
        m_showState(*active);
    m_activeButton = *active;
    Q_EMIT playerStateChanged(*active);
}
