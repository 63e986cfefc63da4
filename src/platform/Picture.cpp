#include "platform/Picture.h"

#include "platform/ProgramError.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

Picture::Picture(QWidget *parent) : QWidget(parent)
{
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

void Picture::setPicture(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_fileName.clear();
    update();
}

void Picture::setPicture(const QImage &image)
{
    setPicture(QPixmap::fromImage(image));
}

QImage Picture::readImage(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        const QFileInfo info(path);
        const QString why = !info.exists()  ? QStringLiteral("soubor neexistuje")
                            : info.isDir()  ? QStringLiteral("je to složka, ne obrázek")
                                            : QStringLiteral("obrázek nelze přečíst");
        throw ProgramError(QStringLiteral("Nelze načíst obrázek „%1“: %2.").arg(path, why));
    }
    return image;
}

void Picture::loadFromFile(const QString &path)
{
    setPicture(readImage(path));
    m_fileName = path;
}

void Picture::clear()
{
    m_pixmap = QPixmap();
    m_fileName.clear();
    update();
}

QRect Picture::drawRect() const
{
    if (m_pixmap.isNull())
        return {};
    const int cw = width(), ch = height();
    const int pw = m_pixmap.width(), ph = m_pixmap.height();
    int w = pw, h = ph;
    if (m_stretch && !m_proportional) {
        w = cw;
        h = ch;
    } else if (m_proportional && (m_stretch || pw > cw || ph > ch)) {
        // Scale to fit inside the control, keeping the aspect ratio; whole pixels truncated.
        if (qint64(cw) * ph > qint64(ch) * pw) {
            h = ch;
            w = int(qint64(pw) * ch / ph);
        } else {
            w = cw;
            h = int(qint64(ph) * cw / pw);
        }
    }
    int x = 0, y = 0;
    if (m_center) {
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return QRect(x, y, w, h);
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = drawRect();
    if (r.size() == m_pixmap.size())
        p.drawPixmap(r.topLeft(), m_pixmap);
    else
        p.drawPixmap(r, m_pixmap);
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
