#pragma once

#include "platform/PictureFiles.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture control: draws its source (PictureSource) with the Stretch / Proportional / Center
// rules. Pictures read from files raise ProgramError when the file cannot be read. A picture
// drawn smaller than it is stored is read at the size it is drawn at, and read again when the
// control grows past that size. It only shows: a picture that acts on clicks is a PictureButton.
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
    bool stretch() const { return m_placing.stretch; }
    bool proportional() const { return m_placing.proportional; }

    // Each of these gives the control its one source in place of the one it had: a whole
    // picture given by code, a scalable picture, a file, or nothing (clear).
    void setPicture(const QPixmap &pixmap);
    void setPicture(const QImage &image);
    // A picture drawn from a scalable source at the size and device pixel ratio it is shown
    // at, drawn again when either changes (the window moved to another screen). `natural` is
    // the size its placing works from.
    using ScalableDraw = PictureSource::ScalableDraw;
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

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void setSource(PictureSource source);
    void readAgainIfGrown();

    PictureSource m_source;
    // The picture at the size it was last drawn: a whole or read picture scaled, a file read
    // again when the control grew, or a scalable picture drawn.
    QPixmap m_shown;
    NameLookup *m_names = nullptr;
    PictureFiles::Placing m_placing;
};
