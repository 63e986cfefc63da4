#pragma once

// What hands do to a list, done with QTest's mouse and key events on the real list: for the
// gesture tables of the list box and of the screens that own lists. Between the steps of a
// slide the event loop runs, as it does between the moves of a real mouse.

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace ListGestures {

inline QPoint rowCentre(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// The last row the list shows whole.
inline int lastVisibleRow(QListWidget *list)
{
    int row = list->indexAt(QPoint(4, list->viewport()->height() - 1)).row();
    if (row < 0)
        return list->count() - 1;
    if (list->visualItemRect(list->item(row)).bottom() >= list->viewport()->height())
        --row;
    return row;
}

inline int firstVisibleRow(QListWidget *list)
{
    const int row = list->indexAt(QPoint(4, 0)).row();
    return list->visualItemRect(list->item(row)).top() < 0 ? row + 1 : row;
}

inline void moveHeld(QWidget *viewport, QPoint at)
{
    QCursor::setPos(viewport->mapToGlobal(at));
    QTest::mouseMove(viewport, at);
    QCoreApplication::processEvents();
}

// Presses on `from`, slides over each row on the way to `to` and releases there. `whileHeld`
// runs after each step, with the button still down.
inline void slide(QListWidget *list, int from, int to, const std::function<void()> &whileHeld = {})
{
    QWidget *viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(list, from));
    QCoreApplication::processEvents();
    const int step = to > from ? 1 : -1;
    for (int row = from; row != to;) {
        row += step;
        moveHeld(viewport, rowCentre(list, row));
        if (whileHeld)
            whileHeld();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(list, to));
}

// Presses on `from` and slides beyond the list's lower (`down`) or upper edge, where the view
// scrolls after the mouse, a few pixels further at each of `steps` steps, and releases there.
inline void slidePastEdge(QListWidget *list, int from, bool down, int steps,
                          const std::function<void()> &whileHeld = {})
{
    QWidget *viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(list, from));
    QCoreApplication::processEvents();
    QPoint at;
    for (int i = 1; i <= steps; ++i) {
        at = QPoint(viewport->width() / 2, down ? viewport->height() + 3 * i : -3 * i);
        moveHeld(viewport, at);
        if (whileHeld)
            whileHeld();
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

inline void press(QListWidget *list, int row, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(list->viewport(), button, modifiers, rowCentre(list, row));
    QTest::mouseRelease(list->viewport(), button, modifiers, rowCentre(list, row));
}

inline void doubleClick(QListWidget *list, int row)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
}

// The row that typing the first letter of `row`'s text moves to from `current`: the next one
// after it that begins with that letter, around the end.
inline int rowForLetter(QListWidget *list, int current, QChar letter)
{
    for (int i = 1; i <= list->count(); ++i) {
        const int row = (current + i) % list->count();
        if (list->item(row)->text().startsWith(letter, Qt::CaseInsensitive))
            return row;
    }
    return current;
}

// The tip a list shows when the mouse rests over it, or null when it shows none.
inline QLabel *shownTip(QListWidget *list)
{
    const QPoint at = list->viewport()->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return qobject_cast<QLabel *>(w);
    return nullptr;
}

// The text a label shows, as its reader sees it: markup it takes for rich text is read.
inline QString shownText(const QLabel *label)
{
    QTextDocument shown;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        shown.setHtml(label->text());
    else
        shown.setPlainText(label->text());
    return shown.toPlainText();
}

} // namespace ListGestures
