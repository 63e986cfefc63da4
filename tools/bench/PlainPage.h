#pragma once

// The reference a showing is measured against: a plain Qt page that shows what the screen
// shows, made in the most direct way. A screen is first described widget by widget (its
// pictures with the file each is read from and the size it is drawn at, its lists with their
// lines and font, its texts, panels and scroll areas); the plain page is then built from that
// description with nothing but Qt: QImageReader reads each picture at its drawn size into a
// QLabel, lists are plain QListWidgets, panels plain QWidgets.

#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class Picture;
class QWidget;

struct PlainItem
{
    enum Kind
    {
        Panel,
        Image,
        List,
        Text,
        ScrollArea,
        ScrollBar
    };
    Kind kind = Panel;
    QRect geometry; // in the parent's coordinates
    QFont font;
    QPalette palette;
    bool fillBackground = false;

    QRect imageRect;   // Image: where the picture is drawn, in the item's coordinates
    QString source;    // Image: the file or resource the picture is read from
    QStringList lines; // List
    int currentRow = -1;
    QString text; // Text
    Qt::Alignment alignment;
    bool wordWrap = false;
    int minimum = 0, maximum = 0, pageStep = 0; // ScrollBar
    Qt::Orientation orientation = Qt::Vertical;

    QList<PlainItem> children;
};

// Describes what `screen` shows now. `sourceOf` names the file a picture was read from.
PlainItem describe(QWidget *screen, const std::function<QString(const Picture *)> &sourceOf);

// The number of pictures the description reads.
int pictureCount(const PlainItem &page);

// Builds the page as a child of `parent` and shows it. A non-empty `catalogue` is read and split
// into its fields first, as the screen does.
QWidget *showPlainPage(const PlainItem &page, QWidget *parent, const QString &catalogue);
