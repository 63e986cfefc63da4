#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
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
