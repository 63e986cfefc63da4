#include "platform/Picture.h"

#include "rules/Layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace {

// One lambda for each of a variant's types, for std::visit.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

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

void installPictureAccessible()
{
    QAccessible::installFactory(pictureAccessible);
}

} // namespace

// Pictures are presented to assistive technologies so on whatever application object the process
// makes, the program's or a plain one: the factory is installed as that object is made, once,
// rather than looked for at every picture.
Q_COREAPP_STARTUP_FUNCTION(installPictureAccessible)

Picture::Picture(QWidget *parent) : QWidget(parent) {}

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

void Picture::setSource(Source source)
{
    m_source = std::move(source);
    m_shown = QPixmap();
    update();
}

void Picture::setPicture(const QPixmap &pixmap)
{
    setSource(WholeSource{pixmap});
}

void Picture::setPicture(const QImage &image)
{
    setPicture(QPixmap::fromImage(image));
}

void Picture::setScalablePicture(QSize natural, ScalableDraw draw)
{
    setSource(ScalableSource{natural, std::move(draw), {}});
}

void Picture::loadFromFile(const QString &path, PicturePrefetch *prefetch)
{
    // A picture drawn smaller than it is stored is read at the size it is drawn at: reading and
    // scaling in one go costs no more than reading, and the paint then only copies it.
    Q_ASSERT_X(m_names, "Picture::loadFromFile", "made without the book's name lookup");
    const PictureFiles::Decoded decoded =
        PictureFiles::readToDraw(*m_names, path, drawSizeRule(), prefetch);
    QPixmap read = QPixmap::fromImage(decoded.image);
    const QSize natural = decoded.natural.isValid() ? decoded.natural : read.size();
    setSource(FileSource{path, std::move(read), natural});
}

void Picture::loadFromFile(const QString &path, PictureShelf &shelf)
{
    QPixmap read = shelf.picture(path);
    const QSize natural = read.size();
    setSource(FileSource{path, std::move(read), natural});
}

void Picture::showPictureOf(const Picture &other)
{
    setSource(other.m_source);
}

void Picture::clear()
{
    setSource(NoSource{});
}

void Picture::releaseDecoded()
{
    m_shown = QPixmap();
    if (const auto *scalable = std::get_if<ScalableSource>(&m_source))
        scalable->atNatural = QPixmap();
}

bool Picture::holdsDecoded() const
{
    // Asks no source to draw: a scalable picture holds only what was last drawn.
    if (!m_shown.isNull())
        return true;
    return std::visit(
        Overloaded{
            [](const NoSource &) { return false; },
            [](const WholeSource &whole) { return !whole.pixmap.isNull(); },
            [](const FileSource &file) { return !file.read.isNull(); },
            [](const ScalableSource &scalable) { return !scalable.atNatural.isNull(); },
        },
        m_source);
}

const QPixmap &Picture::picture() const
{
    static const QPixmap none;
    return std::visit(Overloaded{
                          [](const NoSource &) -> const QPixmap & { return none; },
                          [](const WholeSource &whole) -> const QPixmap & { return whole.pixmap; },
                          [](const FileSource &file) -> const QPixmap & { return file.read; },
                          [this](const ScalableSource &scalable) -> const QPixmap & {
                              scalable.atNatural =
                                  scalable.draw(scalable.natural, devicePixelRatio());
                              return scalable.atNatural;
                          },
                      },
                      m_source);
}

const QString &Picture::fileName() const
{
    static const QString none;
    const auto *file = std::get_if<FileSource>(&m_source);
    return file ? file->path : none;
}

QSize Picture::naturalSize() const
{
    return std::visit(Overloaded{
                          [](const NoSource &) { return QSize(); },
                          [](const WholeSource &whole) { return whole.pixmap.size(); },
                          [](const FileSource &file) { return file.natural; },
                          [](const ScalableSource &scalable) { return scalable.natural; },
                      },
                      m_source);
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

void Picture::readAgainIfGrown()
{
    // A picture read smaller than stored is read again for a larger size rather than blown up;
    // if that read fails, or gives another size, the paint scales the smaller one.
    const auto *file = std::get_if<FileSource>(&m_source);
    if (!file || file->read.size() == file->natural)
        return;
    const QRect r = drawRect();
    const qreal ratio = devicePixelRatio();
    const QSize drawn = r.size() * ratio;
    if (drawn == file->read.size() || (!m_shown.isNull() && m_shown.size() == drawn))
        return;
    if (file->read.width() >= r.width() * ratio && file->read.height() >= r.height() * ratio)
        return;
    const PictureFiles::Decoded reread =
        PictureFiles::readAtSize(*m_names, file->path, drawSizeRule());
    if (reread.image.isNull() || reread.natural != file->natural || reread.image.size() != drawn)
        return;
    m_shown = QPixmap::fromImage(reread.image);
    m_shown.setDevicePixelRatio(ratio);
}

void Picture::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    readAgainIfGrown();
}

QRect Picture::drawRect() const
{
    // A scalable picture has its place before it is first drawn; the others once they are there.
    if (!std::holds_alternative<ScalableSource>(m_source) && picture().isNull())
        return {};
    return drawRectFor(naturalSize());
}

QRect Picture::drawRectFor(QSize natural) const
{
    return Layout::fitRect(natural, size(), m_stretch, m_proportional, m_center);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = drawRect();
    const qreal ratio = devicePixelRatio();
    if (const auto *scalable = std::get_if<ScalableSource>(&m_source)) {
        // Drawn for the size and ratio it is shown at, again when the window moved to a
        // screen of another ratio.
        if (!r.isEmpty() && (m_shown.isNull() || m_shown.size() != r.size() * ratio ||
                             m_shown.devicePixelRatio() != ratio))
            m_shown = scalable->draw(r.size(), ratio);
        if (!r.isEmpty())
            p.drawPixmap(r.topLeft(), m_shown);
    } else if (const QPixmap &pixmap = picture(); !pixmap.isNull()) {
        if (r.size() * ratio == pixmap.size()) {
            QPixmap shown = pixmap;
            shown.setDevicePixelRatio(ratio);
            p.drawPixmap(r.topLeft(), shown);
        } else {
            // Scaled once per size, not at every paint (a picture read again for a larger
            // size, when its control grew, is drawn as read).
            if (m_shown.isNull() || m_shown.size() != r.size() * ratio) {
                m_shown = pixmap.scaled(r.size() * ratio, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
                m_shown.setDevicePixelRatio(ratio);
            }
            p.drawPixmap(r.topLeft(), m_shown);
        }
    }
    if (m_showFocus && hasFocus()) {
        // A ring a child sees on any picture: dark blue, edged in white on both sides.
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // Around the picture as drawn, where it can be seen: a tile partly outside its parent
        // keeps its whole ring.
        QRect around = drawRect().isEmpty() ? rect() : drawRect() & rect();
        around &= visibleRegion().boundingRect();
        const QRectF ring = QRectF(around).adjusted(3, 3, -3, -3);
        p.setPen(QPen(Qt::white, 6));
        p.drawRoundedRect(ring, 6, 6);
        p.setPen(QPen(QColor(0x0b, 0x3d, 0x91), 3));
        p.drawRoundedRect(ring, 6, 6);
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

bool Picture::event(QEvent *e)
{
    // Focus that came without the user (the first control of a window that opens, the next
    // one when a screen is left) is neither shown nor acted on: the first Tab or arrow key
    // shows where it is, without moving it.
    if (e->type() == QEvent::KeyPress && m_button && hasFocus() && !m_showFocus) {
        const auto *key = static_cast<QKeyEvent *>(e);
        if (movesFocus(key)) {
            showFocusRing(true);
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

bool Picture::movesFocus(const QKeyEvent *e)
{
    if ((e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

void Picture::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_button && m_showFocus && plain && !e->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();
        click();
        return;
    }
    // Arrows go from button to button as Tab does.
    if (m_button && m_showFocus && plain && movesFocus(e)) {
        e->accept();
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(e);
}

void Picture::showFocusRing(bool on)
{
    if (m_showFocus == on)
        return;
    m_showFocus = on;
    update();
}

void Picture::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    showFocusRing(e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason);
}

void Picture::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    showFocusRing(false);
}

void Picture::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    e->accept();
    // The mouse is in use: a ring the keyboard left on a button goes, until the keyboard
    // moves the focus again.
    if (auto *focused = qobject_cast<Picture *>(QApplication::focusWidget()))
        focused->showFocusRing(false);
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
