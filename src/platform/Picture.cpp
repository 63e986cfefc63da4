#include "platform/Picture.h"

#include "rules/Layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// What assistive technologies see of a picture: a button with a press action when its clicks
// are listened to. Asked each time, as the interface is made when the picture first changes,
// which may be before anyone listens to it.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(Picture *picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override
    {
        return picture()->isButton() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !picture()->isButton()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The click runs from the event loop, where the application's error handler catches
        // what the click raises, as it does for a mouse click.
        QMetaObject::invokeMethod(picture(), &Picture::click, Qt::QueuedConnection);
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Picture"))
        return new PictureAccessible(static_cast<Picture *>(object));
    return nullptr;
}

} // namespace

Picture::Picture(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

Picture::Picture(NameLookup &names, QWidget *parent) : Picture(parent)
{
    m_names = &names;
}

void Picture::setStretch(bool on)
{
    m_stretch = on;
    readAgainIfGrown();
    update();
}

void Picture::setProportional(bool on)
{
    m_proportional = on;
    readAgainIfGrown();
    update();
}

void Picture::setCenter(bool on)
{
    m_center = on;
    update();
}

void Picture::setDeferredPicture(std::function<QPixmap()> make)
{
    setPicture(QPixmap());
    m_make = std::move(make);
}

void Picture::setScalablePicture(QSize natural, ScalableDraw draw)
{
    setPicture(QPixmap());
    m_natural = natural;
    m_draw = std::move(draw);
}

void Picture::releaseDecoded()
{
    m_scaled = QPixmap();
    if (m_draw)
        m_pixmap = QPixmap();
}

const QPixmap &Picture::picture() const
{
    if (m_draw) {
        m_pixmap = m_draw(m_natural, devicePixelRatio());
        return m_pixmap;
    }
    if (m_make) {
        auto make = std::move(m_make);
        m_make = nullptr;
        m_pixmap = make();
        m_natural = m_pixmap.size();
    }
    return m_pixmap;
}

void Picture::setPicture(const QPixmap &pixmap)
{
    m_make = nullptr;
    m_draw = nullptr;
    m_pixmap = pixmap;
    m_natural = pixmap.size();
    m_scaled = QPixmap();
    m_fileName.clear();
    update();
}

void Picture::setPicture(const QImage &image)
{
    setPicture(QPixmap::fromImage(image));
}

PictureFiles::DrawSize Picture::drawSizeRule() const
{
    const QSize control = size();
    const qreal ratio = devicePixelRatio();
    const bool stretch = m_stretch, proportional = m_proportional;
    return [=](QSize natural) {
        return Layout::fitRect(natural, control, stretch, proportional, false).size() * ratio;
    };
}

void Picture::loadFromFile(const QString &path, PicturePrefetch *prefetch)
{
    // A picture drawn smaller than it is stored is read at the size it is drawn at: reading and
    // scaling in one go costs no more than reading, and the paint then only copies it.
    Q_ASSERT_X(m_names, "Picture::loadFromFile", "made without the book's name lookup");
    const PictureFiles::Decoded decoded =
        PictureFiles::readToDraw(*m_names, path, drawSizeRule(), prefetch);
    setPicture(decoded.image);
    if (decoded.natural.isValid())
        m_natural = decoded.natural;
    m_fileName = path;
}

void Picture::readAgainIfGrown()
{
    // A picture read smaller than stored is read again for a larger size rather than blown up;
    // if that read fails, or gives another size, the paint scales the smaller one.
    if (m_fileName.isEmpty() || m_pixmap.size() == m_natural)
        return;
    const QRect r = drawRect();
    const qreal ratio = devicePixelRatio();
    const QSize drawn = r.size() * ratio;
    if (drawn == m_pixmap.size() || (!m_scaled.isNull() && m_scaled.size() == drawn))
        return;
    if (m_pixmap.width() >= r.width() * ratio && m_pixmap.height() >= r.height() * ratio)
        return;
    const PictureFiles::Decoded reread =
        PictureFiles::readAtSize(*m_names, m_fileName, drawSizeRule());
    if (reread.image.isNull() || reread.natural != m_natural || reread.image.size() != drawn)
        return;
    m_scaled = QPixmap::fromImage(reread.image);
    m_scaled.setDevicePixelRatio(ratio);
}

void Picture::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    readAgainIfGrown();
}

void Picture::clear()
{
    m_make = nullptr;
    m_draw = nullptr;
    m_pixmap = QPixmap();
    m_natural = QSize();
    m_scaled = QPixmap();
    m_fileName.clear();
    update();
}

QRect Picture::drawRect() const
{
    if (!m_draw && picture().isNull())
        return {};
    return drawRectFor(m_natural);
}

QRect Picture::drawRectFor(QSize natural) const
{
    return Layout::fitRect(natural, size(), m_stretch, m_proportional, m_center);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_draw) {
        // Drawn for the size and ratio it is shown at, again when the window moved to a
        // screen of another ratio.
        const QRect r = drawRect();
        const qreal ratio = devicePixelRatio();
        if (!r.isEmpty() && (m_scaled.isNull() || m_scaled.size() != r.size() * ratio ||
                             m_scaled.devicePixelRatio() != ratio))
            m_scaled = m_draw(r.size(), ratio);
        if (!r.isEmpty())
            p.drawPixmap(r.topLeft(), m_scaled);
    } else if (const QPixmap &pixmap = picture(); !pixmap.isNull()) {
        // A deferred picture is made by picture(), when it is first drawn.
        const QRect r = drawRect();
        const qreal ratio = devicePixelRatio();
        if (r.size() * ratio == pixmap.size()) {
            QPixmap shown = pixmap;
            shown.setDevicePixelRatio(ratio);
            p.drawPixmap(r.topLeft(), shown);
        } else {
            // Scaled once per size, not at every paint (a picture read again for a larger
            // size, when its control grew, is drawn as read).
            if (m_scaled.isNull() || m_scaled.size() != r.size() * ratio) {
                m_scaled = pixmap.scaled(r.size() * ratio, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
                m_scaled.setDevicePixelRatio(ratio);
            }
            p.drawPixmap(r.topLeft(), m_scaled);
        }
    }
    if (m_showFocus && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void Picture::click()
{
    Q_EMIT clicked();
}

void Picture::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&Picture::clicked) && !m_button) {
        m_button = true;
        // Reached by Tab only: a mouse click leaves the keyboard focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }
}

void Picture::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    if (m_button && !e->isAutoRepeat() &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();
        click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Picture::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    m_showFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    update();
}

void Picture::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    m_showFocus = false;
    update();
}

void Picture::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    e->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent *e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    e->accept();
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

void Picture::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    Q_EMIT mouseEntered();
}

void Picture::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    Q_EMIT mouseLeft();
}
