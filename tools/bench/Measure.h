#pragma once

// The bench's clocks: medians, resident memory, the moment a page is on the screen, the moment
// a recording is heard.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QMediaPlayer;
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

// Time to sound: from the click on play to the first sample played. The player reports its
// position about every 100 ms; the first report after play() less the position it reports is
// the moment the first sample was played. Returns a negative number when no report came
// within 5 s.
double timeToSound(QMediaPlayer *player, const std::function<void()> &clickPlay);

// Lets the event loop run for a while, as a user takes a moment before the next click.
void idle(int ms);
