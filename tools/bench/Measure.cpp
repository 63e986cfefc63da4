#include "Measure.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMediaPlayer>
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

double timeToSound(QMediaPlayer *player, const std::function<void()> &clickPlay)
{
    bool reported = false;
    double heard = -1;
    QElapsedTimer t;
    const QMetaObject::Connection report =
        QObject::connect(player, &QMediaPlayer::positionChanged, player, [&](qint64 position) {
            if (!reported && position > 0) {
                reported = true;
                heard = std::max(0.0, t.nsecsElapsed() / 1e6 - double(position));
            }
        });
    t.start();
    clickPlay();
    while (!reported && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(report);
    return heard;
}

void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}
