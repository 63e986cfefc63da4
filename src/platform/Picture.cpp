#include "platform/Picture.h"

#include <QPainter>

Picture::Picture(QWidget *parent) : QWidget(parent) {}

Picture::Picture(NameLookup &names, QWidget *parent) : Picture(parent)
{
    m_names = &names;
}

void Picture::setStretch(bool on)
{
    m_placing.stretch = on;
    readAgainIfGrown();
    update();
}

void Picture::setProportional(bool on)
{
    m_placing.proportional = on;
    readAgainIfGrown();
    update();
}

void Picture::setCenter(bool on)
{
    m_placing.center = on;
    update();
}

void Picture::setSource(PictureSource source)
{
    m_source = std::move(source);
    m_shown = QPixmap();
    update();
}

void Picture::setPicture(const QPixmap &pixmap)
{
    setSource(PictureSource::whole(pixmap));
}

void Picture::setPicture(const QImage &image)
{
    setPicture(QPixmap::fromImage(image));
}

void Picture::setScalablePicture(QSize natural, ScalableDraw draw)
{
    setSource(PictureSource::scalable(natural, std::move(draw)));
}

void Picture::loadFromFile(const QString &path, PicturePrefetch *prefetch)
{
    // A picture drawn smaller than it is stored is read at the size it is drawn at.
    Q_ASSERT_X(m_names, "Picture::loadFromFile", "made without the book's name lookup");
    setSource(PictureSource::file(*m_names, path, drawSizeRule(), prefetch));
}

void Picture::loadFromFile(const QString &path, PictureShelf &shelf)
{
    setSource(PictureSource::file(shelf, path));
}

void Picture::showPictureOf(const Picture &other)
{
    setSource(other.m_source);
}

void Picture::clear()
{
    setSource(PictureSource());
}

void Picture::releaseDecoded()
{
    m_shown = QPixmap();
    m_source.releaseDecoded();
}

bool Picture::holdsDecoded() const
{
    return !m_shown.isNull() || m_source.holdsDecoded();
}

const QPixmap &Picture::picture() const
{
    return m_source.picture(devicePixelRatio());
}

const QString &Picture::fileName() const
{
    return m_source.fileName();
}

QSize Picture::naturalSize() const
{
    return m_source.naturalSize();
}

PictureFiles::DrawSize Picture::drawSizeRule() const
{
    return m_placing.drawSize(size(), devicePixelRatio());
}

void Picture::readAgainIfGrown()
{
    // A picture read smaller than stored is read again for a larger size rather than blown up;
    // if that read fails, or gives another size, the paint scales the smaller one.
    const QRect r = drawRect();
    const qreal ratio = devicePixelRatio();
    if (!m_shown.isNull() && m_shown.size() == r.size() * ratio)
        return;
    if (!m_names)
        return;
    QPixmap larger = m_source.readAgainLarger(*m_names, r.size(), ratio, drawSizeRule());
    if (!larger.isNull())
        m_shown = std::move(larger);
}

void Picture::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    readAgainIfGrown();
}

QRect Picture::drawRect() const
{
    // A scalable picture has its place before it is first drawn; the others once they are there.
    if (!m_source.isScalable() && picture().isNull())
        return {};
    return m_placing.rectFor(naturalSize(), size());
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = drawRect();
    const qreal ratio = devicePixelRatio();
    if (m_source.isScalable()) {
        // Drawn for the size and ratio it is shown at, again when the window moved to a
        // screen of another ratio.
        if (!r.isEmpty() && (m_shown.isNull() || m_shown.size() != r.size() * ratio ||
                             m_shown.devicePixelRatio() != ratio))
            m_shown = m_source.draw(r.size(), ratio);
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
}
