#pragma once

#include "platform/PictureFiles.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <variant>

// A picture control: draws a picture with the Stretch / Proportional / Center rules, reports
// clicks anywhere in its rectangle (transparent parts included) and the mouse entering and
// leaving it. Pictures read from files raise ProgramError when the file cannot be read.
// A picture drawn smaller than it is stored is read at the size it is drawn at, and read again
// when the control grows past that size.
//
// A picture whose clicks someone listens to is a button for the keyboard and for assistive
// technologies: Tab and the arrow keys reach it and show a ring around it, Space or Enter then
// clicks it, and it is presented as a button with its accessible name and a press action. A
// button that holds the focus without the user having moved it there (the first control of a
// window) shows no ring and ignores Space and Enter; a mouse click takes the ring away.
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);
    // A picture that reads files (loadFromFile) finds them through `names`, the book's lookup.
    Picture(NameLookup &names, QWidget *parent);

    void setStretch(bool on);
    void setProportional(bool on);
    void setCenter(bool on);
    bool stretch() const { return m_stretch; }
    bool proportional() const { return m_proportional; }

    // Each of these gives the control its one source in place of the one it had: a whole
    // picture given by code, a scalable picture, a file, or nothing (clear).
    void setPicture(const QPixmap &pixmap);
    void setPicture(const QImage &image);
    // A picture drawn from a scalable source at the size and device pixel ratio it is shown
    // at, drawn again when either changes (the window moved to another screen). `natural` is
    // the size its placing works from; `draw` returns the picture for a size in the control's
    // pixels and a ratio: that size times the ratio in pixels, with the ratio set.
    using ScalableDraw = std::function<QPixmap(QSize size, qreal ratio)>;
    void setScalablePicture(QSize natural, ScalableDraw draw);
    // Reads the picture from `path` now, taken from `prefetch` when that holds it; raises
    // ProgramError naming the file on failure.
    void loadFromFile(const QString &path, PicturePrefetch *prefetch = nullptr);
    // Shows the picture of `path` from `shelf`, which holds it decoded; raises ProgramError
    // naming the file when it cannot be read.
    void loadFromFile(const QString &path, PictureShelf &shelf);
    // Shows what `other` shows, sharing the picture it holds rather than reading or drawing it
    // again: controls of one size that show the same file (the strip) hold it once.
    void showPictureOf(const Picture &other);
    void clear();
    // Lets go of what was drawn or scaled for the paint that can be had again: the copy scaled
    // for the paint, and a scalable picture altogether (drawn again when it is next painted).
    // A picture given whole or read from a file stays.
    void releaseDecoded();
    // Whether the control holds a decoded picture now (asking picture() makes one).
    bool holdsDecoded() const;

    const QPixmap &picture() const;
    // The file last loaded with loadFromFile (empty after another source or clear).
    const QString &fileName() const;
    // The rectangle the picture is drawn into, in the control's coordinates.
    QRect drawRect() const;
    // The picture's size as stored, which drawRect works from (the picture itself may have
    // been read smaller, at the size it is drawn at).
    QSize naturalSize() const;
    // The size, in device pixels, this control draws a picture of a given stored size at, as
    // the control is sized now. The rule may be used on any thread.
    PictureFiles::DrawSize drawSizeRule() const;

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
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    // Where the picture comes from. Each source keeps what it alone needs, so that giving the
    // control another source lets go of all the last one held.
    struct NoSource
    {};
    // A whole picture given by code, kept as given and scaled for the paint.
    struct WholeSource
    {
        QPixmap pixmap;
    };
    // A picture read from a file, at the size it is drawn at where that is smaller than the
    // picture as stored (`natural`, which placing works from).
    struct FileSource
    {
        QString path;
        QPixmap read;
        QSize natural;
    };
    // A picture drawn from a scalable source for the size and ratio it is shown at; `atNatural`
    // is what picture() last drew at the natural size, let go of with the paint's copy.
    struct ScalableSource
    {
        QSize natural;
        ScalableDraw draw;
        mutable QPixmap atNatural;
    };
    using Source = std::variant<NoSource, WholeSource, FileSource, ScalableSource>;

    void setSource(Source source);
    QRect drawRectFor(QSize natural) const;
    void readAgainIfGrown();
    void showFocusRing(bool on);
    static bool movesFocus(const QKeyEvent *e);

    Source m_source;
    // The picture at the size it was last drawn: a whole or read picture scaled, a file read
    // again when the control grew, or a scalable picture drawn.
    QPixmap m_shown;
    NameLookup *m_names = nullptr;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
    bool m_pressed = false;
    bool m_button = false;
    // The user moved the focus here by the keyboard: it is shown, and Space and Enter click.
    bool m_showFocus = false;
};
