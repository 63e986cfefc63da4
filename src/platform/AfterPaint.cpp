/*
 * Keeps the wish for work apart from the posted event, so cancel and flush leave the event queued
 * and it finds nothing to do.
 */
#include "platform/AfterPaint.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
const QEvent::Type Request = QEvent::Type(QEvent::registerEventType());
} // namespace

AfterPaint::AfterPaint(std::function<void()> work, QObject *parent)
    : QObject(parent), m_work(std::move(work))
{}

void AfterPaint::request()
{
    m_pending = true;
    if (m_posted)
        return;
    m_posted = true;
    QCoreApplication::postEvent(this, new QEvent(Request), Qt::LowEventPriority);
}

void AfterPaint::cancel()
{
    m_pending = false;
}

void AfterPaint::flush()
{
    if (!m_pending)
        return;
    // Cleared before the work runs, so that a request made by the work itself is kept.
    m_pending = false;
    m_work();
}

bool AfterPaint::event(QEvent *e)
{
    if (e->type() != Request)
        return QObject::event(e);
    m_posted = false;
    flush();
    return true;
}
