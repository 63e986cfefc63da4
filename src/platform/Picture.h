#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

// A picture control: draws a picture with the Stretch / Proportional / Center rules, reports
// clicks anywhere in its rectangle (transparent parts included) and the mouse entering and
// leaving it. Pictures read from files raise ProgramError when the file cannot be read.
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
    // Reads the picture from `path` now; raises ProgramError naming the file on failure.
    void loadFromFile(const QString &path);
    void clear();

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
    std::function<QSize(QSize natural)> drawSizeRule() const;

    int Tag = 0;

    // Reads a picture file; raises ProgramError naming the file on failure.
    static QImage readImage(const QString &path);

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

    mutable QPixmap m_pixmap;
    mutable QSize m_natural;
    mutable std::function<QPixmap()> m_make;
    QPixmap m_scaled; // m_pixmap at the size it was last drawn
    QString m_fileName;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_center = false;
    bool m_pressed = false;
    bool m_button = false;
    // The focus came by the keyboard, so it is shown.
    bool m_showFocus = false;
};

// Picture files that a showing is about to read, decoded meanwhile on the other processor
// cores. While it lives, Picture::readImage and Picture::loadFromFile take such a file's picture
// from it instead of decoding the file again; a file that cannot be read raises its error at
// that read, as it would without the prefetch. Made and read on the GUI thread only.
class PicturePrefetch
{
public:
    explicit PicturePrefetch(const QStringList &paths);
    ~PicturePrefetch();
    // Adds a file that `picture` is about to load, decoded at the size the picture is drawn at
    // as it is sized now (a picture drawn smaller than stored is read and scaled down).
    void addAtDrawSize(const QString &path, const Picture *picture);
    PicturePrefetch(const PicturePrefetch &) = delete;
    PicturePrefetch &operator=(const PicturePrefetch &) = delete;

    // The picture decoded for `path`, waiting for it if need be; nothing when no living
    // prefetch holds the file. Each prefetched picture is handed out once.
    static std::optional<QImage> take(const QString &path);

    struct Decoded
    {
        QImage image;
        QSize natural; // the picture's stored size
    };
    // As take(), also for a picture decoded at its drawn size, and with its stored size.
    static std::optional<Decoded> takeDecoded(const QString &path);

private:
    struct Pending
    {
        QFuture<Decoded> future;
        bool atDrawSize;
    };
    static std::optional<Decoded> takeFirst(const QString &path, bool atDrawSize);

    QHash<QString, Pending> m_pending;
    PicturePrefetch *m_outer;
};
