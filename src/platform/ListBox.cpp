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
#include <QTextDocument>
#include <QtMath>
#include <QToolTip>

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
    // Qt changes the selection in many ways of its own (keys, typed letters, any mouse button,
    // sliding, scrolling past the edge while sliding, assistive technologies). The program's own
    // changes go through setSelectedRow, setItemTexts and deleteItem, which mute the signal, so
    // whatever arrives here the user did.
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionChangedByUser);
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::setSelectedRow(int index)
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

QStringList ListBox::itemTexts() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

void ListBox::setItemTexts(const QStringList &items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
}

int ListBox::rowOf(const QString &text) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ListBox::deleteItem(int index)
{
    const QSignalBlocker block(this);
    delete takeItem(index);
}

void ListBox::selectionChangedByUser()
{
    m_unreported = true;
    // A press is reported when Qt has done with it. While the mouse slides with its button
    // held, the selection follows it over every item it passes: the owner hears of the item it
    // rests on when the button comes up, and does not load each one.
    if (!m_pressing && state() != DragSelectingState)
        reportClick();
}

void ListBox::reportClick()
{
    m_unreported = false;
    Q_EMIT userSelected();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *e) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, e);
    // Ctrl with a click or with Space would leave the list without a selected item.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ListBox::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex pressed = indexAt(e->position().toPoint());
    m_pressedRow = pressed.isValid() ? pressed.row() : -1;
    m_pressing = true;
    m_userFocus = true;
    QListWidget::mousePressEvent(e);
    m_pressing = false;
    // A left click on an item is reported also on the item already selected; a press of
    // another button only when it moved the selection.
    if ((e->button() == Qt::LeftButton && pressed.isValid()) || m_unreported)
        reportClick();
}

void ListBox::mouseReleaseEvent(QMouseEvent *e)
{
    QListWidget::mouseReleaseEvent(e);
    if (m_unreported && state() != DragSelectingState)
        reportClick();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click: on another item than the first it is a press there.
    const QModelIndex index = indexAt(e->position().toPoint());
    const bool onPressed = index.isValid() && index.row() == m_pressedRow;
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && onPressed && index.row() == selectedRow())
        Q_EMIT userActivated();
}

void ListBox::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (m_userFocus && selectedRow() >= 0)
            Q_EMIT userActivated();
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
    if (e->isAccepted())
        m_userFocus = true;
}

void ListBox::focusInEvent(QFocusEvent *e)
{
    QListWidget::focusInEvent(e);
    m_userFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                  e->reason() == Qt::MouseFocusReason || e->reason() == Qt::ShortcutFocusReason;
}

void ListBox::focusOutEvent(QFocusEvent *e)
{
    QListWidget::focusOutEvent(e);
    m_userFocus = false;
}

void ListBox::hideEvent(QHideEvent *e)
{
    // A list hidden while the mouse slides over it hears no release; its next showing fills
    // it anew.
    if (state() == DragSelectingState)
        setState(NoState);
    m_unreported = false;
    QListWidget::hideEvent(e);
}

bool ListBox::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        // The hint is an item's text, shown as it stands even where it looks like markup.
        QString tip = toolTip();
        if (Qt::mightBeRichText(tip))
            tip = QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(tip.toHtmlEscaped());
        QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), tip, this, QRect(),
                           toolTipDuration());
        return true;
    }
    return QListWidget::event(e);
}
