#include "Measure.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <psapi.h>
#endif

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

long residentKiB()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.WorkingSetSize / 1024);
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
#endif
}

double timeMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

PaintWait::PaintWait()
{
    m_timer.start();
}

PaintWait::~PaintWait()
{
    qApp->removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
}

void PaintWait::watch(QWidget *widget, QWidget *window)
{
    m_widget = widget;
    m_window = window ? window : widget->window();
    // Paint events of the page or of any widget on it: a page covered by its own opaque
    // panels gets none itself.
    qApp->installEventFilter(this);
    m_window->installEventFilter(this);
}

bool PaintWait::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint && m_widget && o->isWidgetType() &&
        (o == m_widget || m_widget->isAncestorOf(static_cast<QWidget *>(o))))
        m_painted = true;
    if (o == m_window && e->type() == QEvent::UpdateRequest && m_ms < 0) {
        // The request is carried out here so that its end can be timed.
        static_cast<QObject *>(m_window)->event(e);
        if (m_painted)
            m_ms = m_timer.nsecsElapsed() / 1e6;
        return true;
    }
    return QObject::eventFilter(o, e);
}

double PaintWait::wait()
{
    while (m_ms < 0 && m_timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return m_ms;
}

Speaker::Speaker(Use use)
{
#ifdef Q_OS_WIN
    if (use == Use::PlayOnly)
        return;
    m_recorder.emplace();
    if (!m_recorder->start()) {
        m_error = QString::fromStdString(m_recorder->error());
        return;
    }
#else
    if (!m_server.start()) {
        m_error = m_server.error();
        return;
    }
    if (use == Use::PlayOnly)
        return;
    m_recorder.emplace(m_server);
    if (!m_recorder->start()) {
        m_error = m_recorder->error();
        return;
    }
    m_recorder->measureLag();
#endif
    m_listening = true;
}

#ifdef Q_OS_WIN
double Speaker::onsetAfter(Clock::time_point click, Clock::time_point until) const
{
    return m_recorder->onsetAfter(click, until);
}
#else
double Speaker::onsetAfter(Clock::time_point click, Clock::time_point until) const
{
    // The recorder judges whole windows from the click on: the window it first hears sound in
    // is slid back from 20 ms before it, a sample at a time, to the first place it holds
    // audible sound.
    const double coarse = m_recorder->onsetAfter(click, until);
    if (coarse < 0)
        return coarse;
    const double window = Listening::Envelope::window;
    const int samples = int(window * Listening::Recorder::rate);
    for (int i = -2 * samples; i <= 0; ++i) {
        const double start = coarse + double(i) / Listening::Recorder::rate;
        if (start < -window)
            continue;
        const Listening::Envelope e = m_recorder->heard(Listening::after(click, start), 2 * window);
        if (!e.rms.empty() && Listening::audible(e.rms.front()))
            return std::max(0.0, start + window);
    }
    return coarse + window;
}
#endif

double Speaker::timeToSound(const std::function<void()> &clickPlay)
{
    using namespace std::chrono_literals;
    if (!m_listening)
        return -1;
    const Clock::time_point click = Clock::now();
    const Clock::time_point until = click + 4s;
    clickPlay();
    // The player needs the event loop; the recorder is asked as it goes what it has heard so far.
    double onset = -1;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        onset = onsetAfter(click, std::min(now, until));
        if (onset >= 0 || now >= until)
            loop.quit();
    });
    tick.start();
    loop.exec();
    if (onset < 0) {
        // The recorder hands over the last moments a little late.
        m_recorder->waitFor(until);
        onset = onsetAfter(click, until);
    }
    return onset;
}

void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}
