/*
 * Paints a resting scroll bar from Qt's shared pixmap cache, drawing through the style only on a
 * miss; a hovered, pressed or transient bar bypasses the cache.
 */
#include "platform/ScrollBar.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionSlider>

void ScrollBar::paintEvent(QPaintEvent *e)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    if (underMouse() || isSliderDown() ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)) {
        QScrollBar::paintEvent(e);
        return;
    }
    const qreal ratio = devicePixelRatio();
    // Whatever changes the look must be in the key, or a stale picture is shown. Orientation is 1
    // or 2, so adding 4 for upside-down cannot collide.
    const QString key = QStringLiteral("pimpoly-scrollbar-%1-%2x%3@%4-%5-%6-%7-%8-%9-%10-%11")
                            .arg(quintptr(style()))
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(option.minimum)
                            .arg(option.maximum)
                            .arg(option.sliderPosition)
                            .arg(option.pageStep)
                            .arg(int(option.orientation) | (option.upsideDown ? 4 : 0))
                            .arg(uint(option.state))
                            .arg(palette().cacheKey());
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        // Sized in device pixels: a 16x200 bar at ratio 1.5 gets 24x300, and the style still
        // paints in widget coordinates.
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}
