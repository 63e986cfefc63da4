#include "platform/ListBox.h"

#include "platform/ScrollBar.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QtMath>

namespace {

// Draws an item as the style does, but its text from a laid-out copy kept between paints:
// laying out a line of text costs far more than drawing it, and a list shows the same texts
// showing after showing. The copies are dropped when the font or the width changes.
class ItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget *widget = o.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // The item's background, selection and focus, without its text.
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        if (text.isEmpty())
            return;

        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = o.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText &line = laidOut(text, o.font, area.width(), o.textElideMode);
        const QSizeF size = line.size();
        const QRect box =
            QStyle::alignedRect(o.direction, o.displayAlignment,
                                QSize(qCeil(size.width()), qCeil(size.height())), area);

        QPalette::ColorGroup group =
            o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(o.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
        painter->setFont(o.font);
        painter->setPen(o.palette.color(
            group, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(box.topLeft(), line);
        painter->restore();
    }

private:
    const QStaticText &laidOut(const QString &text, const QFont &font, int width,
                               Qt::TextElideMode elide) const
    {
        if (font != m_font || width != m_width || elide != m_elide || m_lines.size() > 4096) {
            m_lines.clear();
            m_font = font;
            m_width = width;
            m_elide = elide;
        }
        auto it = m_lines.find(text);
        if (it == m_lines.end()) {
            QStaticText line(QFontMetrics(font).elidedText(text, elide, width));
            line.setTextFormat(Qt::PlainText);
            line.prepare(QTransform(), font);
            it = m_lines.insert(text, line);
        }
        return *it;
    }

    mutable QHash<QString, QStaticText> m_lines;
    mutable QFont m_font;
    mutable int m_width = -1;
    mutable Qt::TextElideMode m_elide = Qt::ElideNone;
};

} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new ItemDelegate(this));
    setVerticalScrollBar(new ScrollBar(Qt::Vertical, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // One line of text per item in the list's font: every item has the same height, so the
    // list lays out from the first item instead of measuring all of them.
    setUniformItemSizes(true);
}

int ListBox::ItemIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::setItemIndex(int index)
{
    const QSignalBlocker block(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
}

QStringList ListBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

void ListBox::setItems(const QStringList &items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
}

int ListBox::IndexOf(const QString &text) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ListBox::mousePressEvent(QMouseEvent *e)
{
    QListWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint()))
        Q_EMIT Click();
}

void ListBox::keyPressEvent(QKeyEvent *e)
{
    const int before = ItemIndex();
    QListWidget::keyPressEvent(e);
    if (ItemIndex() != before && ItemIndex() >= 0)
        Q_EMIT Click();
}
