#include "Measure.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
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

Speaker::Speaker()
{
    if (!m_server.start()) {
        m_error = m_server.error();
        return;
    }
    m_recorder.emplace(m_server);
    if (!m_recorder->start()) {
        m_error = m_recorder->error();
        return;
    }
    m_recorder->measureLag();
    m_listening = true;
}

double Speaker::timeToSound(const std::function<void()> &clickPlay)
{
    using namespace std::chrono_literals;
    if (!m_listening)
        return -1;
    const Listening::Clock::time_point click = Listening::Clock::now();
    const Listening::Clock::time_point until = click + 4s;
    clickPlay();
    // The player needs the event loop; the recorder is asked as it goes what it has heard so far.
    double onset = -1;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const Listening::Clock::time_point now = Listening::Clock::now();
        onset = m_recorder->onsetAfter(click, std::min(now, until));
        if (onset >= 0 || now >= until)
            loop.quit();
    });
    tick.start();
    loop.exec();
    if (onset < 0) {
        // The recorder hands over the last moments a little late.
        m_recorder->waitFor(until);
        onset = m_recorder->onsetAfter(click, until);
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
