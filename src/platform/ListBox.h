#pragma once

#include <QListWidget>

// A single-selection list box. Click() reports a mouse click on an item (also on the one
// already selected) and a keyboard move of the selection, never a selection made by code.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected position, or −1 when nothing is selected.
    int ItemIndex() const;
    // Selects a position (−1 clears the selection) without reporting a click.
    void setItemIndex(int index);
    QStringList Items() const;
    void setItems(const QStringList &items);
    // Position of the first item equal to `text` as a whole, ignoring letter case; −1 if none.
    int IndexOf(const QString &text) const;

Q_SIGNALS:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};
