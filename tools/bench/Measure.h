#pragma once

// The bench's clocks: medians, resident memory, the moment a page is on the screen, the moment
// a recording is heard at the speaker.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#ifdef Q_OS_WIN
#include "Loopback.h"
#else
#include "Listening.h"
#endif

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

double median(QList<double> values);

// Resident memory of this process, in KiB.
long residentKiB();

double timeMs(const std::function<void()> &f);

// Times a showing from its construction until the page is on the screen: until the window's
// update request that painted it has painted and flushed the window. Work queued behind that
// request (a recording being opened, say) is not what a child waits for. The widget may be
// given after the clock started (when the showing makes it).
class PaintWait : public QObject
{
public:
    PaintWait();
    ~PaintWait() override;
    // Watches for the paint of `widget`, or of a widget on it, in `window` (by default the
    // window it is in now).
    void watch(QWidget *widget, QWidget *window = nullptr);
    bool eventFilter(QObject *o, QEvent *e) override;
    // Milliseconds until the page was shown, or a negative number when it was not within 5 s.
    double wait();

private:
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
    QElapsedTimer m_timer;
    bool m_painted = false;
    double m_ms = -1;
};

// The speaker a child plays into and listens at. On Linux, a sound server of its own with a
// null sink, and a recorder of that sink whose lag is measured once; made before the
// application object, so that Qt Multimedia meets this server and no other. On Windows, the
// default audio output, heard from its loopback: whatever else plays there is heard too.
class Speaker
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Use
    {
        Listen,
        // A speaker to play into and no recorder (on Windows the default output, as it is).
        PlayOnly
    };

    explicit Speaker(Use use = Use::Listen);
    // Whether the speaker can be listened at; error() says why not.
    bool listening() const { return m_listening; }
    QString error() const { return m_error; }

    // Time to sound: seconds from the click on play to the first audible sample at the speaker,
    // running the event loop meanwhile; negative when nothing was heard within 4 s. The sound
    // counts as audible at the end of the first 10 ms whose level is audible (about -60 dBFS,
    // as the listening tests judge it), those 10 ms slid over what was heard a sample at a time.
    double timeToSound(const std::function<void()> &clickPlay);

private:
    // The end of the first audible 10 ms before `until`, in seconds after `click`; negative
    // when there is none.
    double onsetAfter(Clock::time_point click, Clock::time_point until) const;

#ifdef Q_OS_WIN
    std::optional<Loopback> m_recorder;
#else
    Listening::SoundServer m_server;
    std::optional<Listening::Recorder> m_recorder;
#endif
    bool m_listening = false;
    QString m_error;
};

// Lets the event loop run for a while, as a user takes a moment before the next click.
void idle(int ms);
