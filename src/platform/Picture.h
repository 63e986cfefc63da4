#pragma once

#include "platform/PictureFiles.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

// A picture control: draws a picture with the Stretch / Proportional / Center rules, reports
// clicks anywhere in its rectangle (transparent parts included) and the mouse entering and
// leaving it. Pictures read from files raise ProgramError when the file cannot be read.
// A picture drawn smaller than it is stored is read at the size it is drawn at, and read again
// when the control grows past that size.
//
// A picture whose clicks someone listens to is a button for the keyboard and for assistive
// technologies: Tab reaches it, Space or Enter clicks it, and it is presented as a button with
// its accessible name and a press action.
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);

    void setStretch(bool on);
    void setProportional(bool on);
    void setCenter(bool on);
    bool stretch() const { return m_stretch; }
    bool proportional() const { return m_proportional; }

    void setPicture(const QPixmap &pixmap);
    void setPicture(const QImage &image);
    // A picture made only when it is first needed (drawn or asked for).
    void setDeferredPicture(std::function<QPixmap()> make);
    // A picture of the stored size `natural` that `make` gives at the size, in device pixels,
    // it is drawn at (an empty size asks for it as stored). It is made when it is first
    // needed, made again when the control's drawn size changes, and let go by
    // releaseDecoded(), to be made again when it is next drawn.
    void setSourcedPicture(QSize natural, std::function<QPixmap(QSize drawn)> make);
    // Reads the picture from `path` now, taken from `prefetch` when that holds it; raises
    // ProgramError naming the file on failure.
    void loadFromFile(const QString &path, PicturePrefetch *prefetch = nullptr);
    void clear();
    // Lets go of what was decoded for drawing that can be had again: the copy scaled for the
    // paint, and the picture itself when it was given by setSourcedPicture. A picture given
    // whole or read from a file stays (its screen clears it when it reads it again anyway).
    void releaseDecoded();
    // Whether the control holds a decoded picture now (asking picture() makes one).
    bool holdsDecoded() const { return !m_pixmap.isNull() || !m_scaled.isNull(); }

    const QPixmap &picture() const;
    // The file last loaded with loadFromFile (empty after setPicture or clear).
    const QString &fileName() const { return m_fileName; }
    // The rectangle the picture is drawn into, in the control's coordinates.
    QRect drawRect() const;
    // The picture's size as stored, which drawRect works from (the picture itself may have
    // been read smaller, at the size it is drawn at).
    QSize naturalSize() const { return m_natural; }
    // The size, in device pixels, this control draws a picture of a given stored size at, as
    // the control is sized now. The rule may be used on any thread.
    PictureFiles::DrawSize drawSizeRule() const;

    int Tag = 0;

    // Whether clicks on the picture are listened to, making it a button.
    bool isButton() const { return m_button; }
    // Clicks the picture, as the mouse does.
    void click();

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    QRect drawRectFor(QSize natural) const;
    void readAgainIfGrown();
    void makeFromSourceWhenDrawn();

    mutable QPixmap m_pixmap;
    mutable QSize m_natural;
    mutable std::function<QPixmap()> m_make;
    // Where a sourced picture comes from, and its stored size.
    std::function<QPixmap(QSize drawn)> m_source;
    QSize m_sourceNatural;
    // The picture at the size it was last drawn: m_pixmap scaled, or read again when grown.
    QPixmap m_scaled;
    QString m_fileName;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
    bool m_pressed = false;
    bool m_button = false;
    // The focus came by the keyboard, so it is shown.
    bool m_showFocus = false;
};
