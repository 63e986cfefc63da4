/*
 * Measures the primary screen anew on each call, in Qt's device-independent pixels; without a
 * screen both give 0.
 */
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenMetrics {

int width()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

int height()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

} // namespace ScreenMetrics
