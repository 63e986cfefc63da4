#pragma once

#include <QScrollBar>

// A scroll bar that keeps its drawn look while nothing about it changes. A screen shown again
// shows its scroll bars as they were, and drawing one anew (long, narrow gradients) costs more
// than all the list's items together. While the mouse is over the bar or presses it, it is
// drawn afresh each time, as the style draws it.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *e) override;
};
