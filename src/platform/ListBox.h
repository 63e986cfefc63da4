#pragma once

#include <QListWidget>

// A single-selection list box. userSelected() reports a mouse click on an item (also on the one
// already selected) and every other change of the selected item the user makes: keys, typed
// letters, right and middle presses, sliding the pressed mouse (reported once, when the button
// is released, for the item that ends up selected). A selection made by code is never
// reported. Clicks and keys move the selection but never take it away.
//
// The hint (tool tip) shows the text it is given as it stands, also when it looks like markup.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected position, or −1 when nothing is selected.
    int selectedRow() const;
    // Selects a position (−1 clears the selection) without reporting a click.
    void setSelectedRow(int index);
    QStringList itemTexts() const;
    void setItemTexts(const QStringList &items);
    // Position of the first item equal to `text` as a whole, ignoring letter case; −1 if none.
    int rowOf(const QString &text) const;

    // Removes the item at a position without reporting the selection that moves with it.
    void deleteItem(int index);

Q_SIGNALS:
    void userSelected();
    // A double click on the selected item, or Enter on it once the user has moved the focus
    // to the list (Tab, a click, the arrow keys): a list that was given the focus when its
    // screen opened ignores Enter.
    void userActivated();

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *e) const override;

private:
    void selectionChangedByUser();
    void reportClick();

    // Qt is handling a mouse press: the change it makes is reported when it is done.
    bool m_pressing = false;
    // The selected item changed since the last report.
    bool m_unreported = false;
    // The row the held button went down on.
    int m_pressedRow = -1;
    // The user moved the focus here, or moved in the list since it came.
    bool m_userFocus = false;
};
