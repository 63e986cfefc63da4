#include "platform/Picture.h"

#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/ProgramError.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QtConcurrent/QtConcurrentRun>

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

void Picture::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void Picture::setProportional(bool on)
{
    m_proportional = on;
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

const QPixmap &Picture::picture() const
{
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

namespace {
QImage decode(const QString &path)
{
    QImageReader reader(ContentTree::resolve(path));
    reader.setAutoTransform(false);
    return reader.read();
}

[[noreturn]] void throwUnreadable(const QString &path)
{
    const QFileInfo info(ContentTree::resolve(path));
    const QString why = !info.exists() ? QStringLiteral("soubor neexistuje")
                        : info.isDir() ? QStringLiteral("je to složka, ne obrázek")
                                       : QStringLiteral("obrázek nelze přečíst");
    throw ProgramError(QStringLiteral("Nelze načíst obrázek „%1“: %2.").arg(path, why));
}

PicturePrefetch *g_prefetch = nullptr;

// Reads a picture file at the size `drawSize` gives for its stored size, which `natural`
// receives. A null picture when the file cannot be read.
QImage readAtSize(const QString &path, const std::function<QSize(QSize)> &drawSize, QSize *natural)
{
    QImageReader reader(ContentTree::resolve(path));
    reader.setAutoTransform(false);
    *natural = reader.size();
    const QSize drawn = drawSize(*natural);
    if (drawn.width() <= 0 || drawn.height() <= 0 || drawn.width() >= natural->width() ||
        drawn.height() >= natural->height())
        return reader.read();
    // A JPEG decodes fastest at a half, a quarter or an eighth of its size: it is read at the
    // smallest of those that is not smaller than drawn, and the rest is scaled afterwards.
    if (reader.format() == "jpeg") {
        for (int k : {8, 4, 2}) {
            const QSize part((natural->width() + k - 1) / k, (natural->height() + k - 1) / k);
            if (part.width() >= drawn.width() && part.height() >= drawn.height()) {
                reader.setScaledSize(part);
                return reader.read();
            }
        }
    }
    reader.setScaledSize(drawn);
    return reader.read();
}

// The format the screen draws from, so that the GUI thread only wraps the picture.
QImage forScreen(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

PicturePrefetch::Decoded decodeForScreen(const QString &path)
{
    const QImage image = decode(path);
    if (image.isNull())
        return {};
    return {forScreen(image), image.size()};
}

// Decodes a picture at the size it is drawn at, scaled the rest of the way as the paint
// would scale it.
PicturePrefetch::Decoded decodeAtSize(const QString &path,
                                      const std::function<QSize(QSize)> &drawSize)
{
    QSize natural;
    QImage image = readAtSize(path, drawSize, &natural);
    if (image.isNull())
        return {};
    image = forScreen(image);
    const QSize drawn = drawSize(natural);
    if (!drawn.isEmpty() && image.size() != drawn && image.width() >= drawn.width() &&
        image.height() >= drawn.height())
        image = image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {image, natural};
}
} // namespace

PicturePrefetch::PicturePrefetch(const QStringList &paths) : m_outer(g_prefetch)
{
    for (const QString &path : paths)
        if (!m_pending.contains(path))
            m_pending.insert(path, {QtConcurrent::run(decodeForScreen, path), false});
    g_prefetch = this;
}

PicturePrefetch::~PicturePrefetch()
{
    g_prefetch = m_outer;
    // Decodes nobody asked for (the showing ended early) finish on their own; their pictures
    // are dropped with the futures.
}

void PicturePrefetch::addAtDrawSize(const QString &path, const Picture *picture)
{
    if (!m_pending.contains(path))
        m_pending.insert(path,
                         {QtConcurrent::run(decodeAtSize, path, picture->drawSizeRule()), true});
}

std::optional<PicturePrefetch::Decoded> PicturePrefetch::takeFirst(const QString &path,
                                                                   bool atDrawSize)
{
    for (PicturePrefetch *p = g_prefetch; p; p = p->m_outer) {
        const auto it = p->m_pending.constFind(path);
        if (it != p->m_pending.cend() && (atDrawSize || !it->atDrawSize)) {
            QFuture<Decoded> future = it->future;
            p->m_pending.erase(it);
            return future.result();
        }
    }
    return std::nullopt;
}

std::optional<PicturePrefetch::Decoded> PicturePrefetch::takeDecoded(const QString &path)
{
    return takeFirst(path, true);
}

std::optional<QImage> PicturePrefetch::take(const QString &path)
{
    // A picture decoded at its drawn size is no use to a reader of the whole picture; it is
    // left for the picture control it was decoded for.
    const std::optional<Decoded> decoded = takeFirst(path, false);
    if (!decoded)
        return std::nullopt;
    return decoded->image;
}

QImage Picture::readImage(const QString &path)
{
    const std::optional<QImage> prefetched = PicturePrefetch::take(path);
    const QImage image = prefetched ? *prefetched : decode(path);
    if (image.isNull())
        throwUnreadable(path);
    return image;
}

std::function<QSize(QSize)> Picture::drawSizeRule() const
{
    const QSize control = size();
    const qreal ratio = devicePixelRatio();
    const bool stretch = m_stretch, proportional = m_proportional;
    return [=](QSize natural) {
        return Layout::fitRect(natural, control, stretch, proportional, false).size() * ratio;
    };
}

void Picture::loadFromFile(const QString &path)
{
    // A picture drawn smaller than it is stored is read at the size it is drawn at: reading and
    // scaling in one go costs no more than reading, and the paint then only copies it.
    std::optional<PicturePrefetch::Decoded> decoded = PicturePrefetch::takeDecoded(path);
    if (!decoded) {
        decoded.emplace();
        decoded->image = readAtSize(path, drawSizeRule(), &decoded->natural);
    }
    if (decoded->image.isNull())
        throwUnreadable(path);
    setPicture(decoded->image);
    if (decoded->natural.isValid())
        m_natural = decoded->natural;
    m_fileName = path;
}

void Picture::clear()
{
    m_make = nullptr;
    m_pixmap = QPixmap();
    m_natural = QSize();
    m_scaled = QPixmap();
    m_fileName.clear();
    update();
}

QRect Picture::drawRect() const
{
    if (picture().isNull())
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
    // A deferred picture is made here, when it is first drawn.
    const QPixmap &pixmap = picture();
    if (!pixmap.isNull()) {
        const QRect r = drawRect();
        const qreal ratio = devicePixelRatio();
        if (r.size() * ratio == pixmap.size()) {
            QPixmap shown = pixmap;
            shown.setDevicePixelRatio(ratio);
            p.drawPixmap(r.topLeft(), shown);
        } else {
            // Scaled once per size, not at every paint. A picture read smaller than stored is
            // read again for a larger size rather than blown up; if that read fails, the
            // smaller one is scaled.
            if (m_scaled.isNull() || m_scaled.size() != r.size() * ratio) {
                QImage reread;
                QSize natural;
                if (!m_fileName.isEmpty() && pixmap.size() != m_natural &&
                    (pixmap.width() < r.width() * ratio || pixmap.height() < r.height() * ratio))
                    reread = readAtSize(m_fileName, drawSizeRule(), &natural);
                if (!reread.isNull() && natural == m_natural)
                    m_scaled = QPixmap::fromImage(reread);
                if (m_scaled.size() != r.size() * ratio)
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
