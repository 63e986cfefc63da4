#pragma once

#include "platform/Picture.h"

// A picture that is a button: it reports clicks anywhere in its rectangle (transparent parts
// included) and the mouse entering and leaving it, for a hover look.
//
// It is a button for the keyboard and for assistive technologies too: Tab and the arrow keys
// reach it and show a ring around it, Space or Enter then clicks it, and it is presented as a
// button with its accessible name and a press action. A button that holds the focus without
// the user having moved it there (the first control of a window) shows no ring and ignores
// Space and Enter; a mouse press on a picture takes the ring away.
class PictureButton : public Picture
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);
    // A button that reads files (loadFromFile) finds them through `names`, the book's lookup.
    PictureButton(NameLookup &names, QWidget *parent);

    // Clicks the button, as the mouse does.
    void click();

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void showFocusRing(bool on);
    static bool movesFocus(const QKeyEvent *e);

    bool m_pressed = false;
    // The user moved the focus here by the keyboard: it is shown, and Space and Enter click.
    bool m_showFocus = false;
};
