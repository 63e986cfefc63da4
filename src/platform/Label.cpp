/*
 * Paints one line of plain text from a kept QStaticText and leaves other labels to QLabel.
 * paintEvent asks drawsOneLine first, renews the kept line, font and size together when text or
 * font differ, then aligns the line in the contents rectangle. textInkRect works out its place
 * separately, without the kept line.
 */
#include "platform/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

Label::Label(const QString &text, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool Label::drawsOneLine() const
{
    const QString t = text();
    // An indent of −1, QLabel's default, passes: without a frame it adds no space.
    if (t.isEmpty() || !isEnabled() || frameShape() != QFrame::NoFrame || wordWrap() ||
        margin() != 0 || indent() > 0 || buddy() || hasSelectedText() || !pixmap().isNull() ||
        t.contains(QLatin1Char('\n')))
        return false;
    return textFormat() == Qt::PlainText ||
           (textFormat() == Qt::AutoText && !Qt::mightBeRichText(t));
}

void Label::paintEvent(QPaintEvent *e)
{
    if (!drawsOneLine()) {
        QLabel::paintEvent(e);
        return;
    }
    const QString t = text();
    // Compared at each paint, so changing the text or font needs no extra call to drop the kept
    // line.
    if (t != m_line.text() || font() != m_lineFont) {
        m_line = QStaticText(t);
        m_line.setTextFormat(Qt::PlainText);
        m_line.prepare(QTransform(), font());
        // The size the style aligns by: the line's advance and the font's height.
        const QFontMetricsF metrics(font());
        m_lineSize = QSizeF(metrics.horizontalAdvance(t), metrics.height());
        m_lineFont = font();
    }
    // Placed and coloured as the style places and colours a label's text.
    const QRect r = contentsRect();
    const Qt::LayoutDirection direction = t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
    const QSizeF size = m_lineSize;
    qreal x = 0, y = 0;
    if (align & Qt::AlignBottom)
        y = r.height() - size.height();
    else if (align & Qt::AlignVCenter)
        y = (r.height() - size.height()) / 2;
    if (align & Qt::AlignRight)
        x = r.width() - size.width();
    else if (align & Qt::AlignHCenter)
        x = (r.width() - size.width()) / 2;
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    painter.drawStaticText(QPointF(r.x() + x, r.y() + y), m_line);
}

QRect textInkRect(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect r = label->contentsRect();
    // tightBoundingRect measures from the baseline, hence the added ascent: with r.y() 0, height
    // 30, font height 16 and ascent 12, top is 7 and the baseline 19.
    const int top = r.y() + (r.height() - metrics.height()) / 2;
    return metrics.tightBoundingRect(label->text()).translated(r.x(), top + metrics.ascent());
}
