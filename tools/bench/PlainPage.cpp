/*
 * Copies what a live screen shows into a tree of PlainItem values, and builds a page of stock Qt
 * widgets from such a tree. On the way in, describeWidget() and describeChildren() call each other
 * down the widget tree; on the way out, build() recurses over the items in the same order. The
 * tree holds values and no widget pointers, so one description can be built again and again after
 * the screen has gone. The builds of one page share a table of the pictures already read.
 */
#include "PlainPage.h"

#include "platform/Picture.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

namespace {

PlainItem describeWidget(QWidget *w, const std::function<QString(const Picture *)> &sourceOf);

// Appends the children in the order of children(), which is Qt's stacking order, so widgets that
// overlap do so the same way once rebuilt.
void describeChildren(QWidget *w, PlainItem &item,
                      const std::function<QString(const Picture *)> &sourceOf)
{
    for (QObject *o : w->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        // isHidden() asks about the child itself and not its ancestors, so a screen that is not
        // visible at the moment can still be described.
        if (child && !child->isHidden() && !child->isWindow())
            item.children << describeWidget(child, sourceOf);
    }
}

PlainItem describeWidget(QWidget *w, const std::function<QString(const Picture *)> &sourceOf)
{
    PlainItem item;
    item.geometry = w->geometry();
    item.font = w->font();
    item.palette = w->palette();
    item.fillBackground = w->autoFillBackground();
    if (auto *picture = qobject_cast<Picture *>(w)) {
        // A Picture with nothing to draw stays a Panel: it keeps its place, fill and children, but
        // is neither read nor counted as a picture.
        if (!picture->picture().isNull()) {
            item.kind = PlainItem::Image;
            item.imageRect = picture->drawRect();
            item.source = sourceOf(picture);
            if (item.source.isEmpty())
                std::fprintf(stderr, "pimpoly-bench: no file known for a picture of %s\n",
                             qPrintable(w->parentWidget()->metaObject()->className()));
        }
        describeChildren(w, item, sourceOf);
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        // The list's viewport and scroll bars are not described as children, because a QListWidget
        // makes its own.
        item.kind = PlainItem::List;
        for (int i = 0; i < list->count(); ++i)
            item.lines << list->item(i)->text();
        item.currentRow = list->currentRow();
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        item.kind = PlainItem::Text;
        item.text = label->text();
        item.alignment = label->alignment();
        item.wordWrap = label->wordWrap();
    } else if (auto *area = qobject_cast<QScrollArea *>(w)) {
        item.kind = PlainItem::ScrollArea;
        if (area->widget())
            item.children << describeWidget(area->widget(), sourceOf);
    } else if (auto *bar = qobject_cast<QScrollBar *>(w)) {
        item.kind = PlainItem::ScrollBar;
        item.minimum = bar->minimum();
        item.maximum = bar->maximum();
        item.pageStep = bar->pageStep();
        item.orientation = bar->orientation();
    } else {
        describeChildren(w, item, sourceOf);
    }
    return item;
}

// Pictures are read once per file and size, as a plain program that shows a picture twice
// would keep it.
using Read = QHash<QPair<QString, QSize>, QPixmap>;

// The table is keyed by size in device pixels: 100 x 50 at ratio 1.5 is looked up as 150 x 75. A
// failed read is kept as a null pixmap too, so it is neither tried nor reported again for that
// key.
QPixmap readAt(const QString &source, QSize size, qreal ratio, Read &read)
{
    const QSize pixels = size * ratio;
    const auto key = qMakePair(source, pixels);
    auto found = read.constFind(key);
    if (found != read.cend())
        return *found;
    QPixmap pixmap;
    if (source.endsWith(QLatin1String(".svg"))) {
        // Scalable pictures built into a program are drawn as any Qt program draws them: by
        // an icon, which keeps what it drew in Qt's pixmap cache.
        pixmap = QIcon(source).pixmap(size, ratio);
    } else {
        QImageReader reader(source);
        // A picture stored at the wanted size is decoded without a scaling step.
        if (reader.size() != pixels)
            reader.setScaledSize(pixels);
        pixmap = QPixmap::fromImage(reader.read());
    }
    if (pixmap.isNull())
        std::fprintf(stderr, "pimpoly-bench: cannot read %s\n", qPrintable(source));
    // With the ratio set, 150 x 75 pixels at 1.5 cover 100 x 50 on the page; without it the label
    // would lay them out at 150 x 75.
    pixmap.setDevicePixelRatio(ratio);
    read.insert(key, pixmap);
    return pixmap;
}

// Parents own what is made here, so deleting the root frees the whole page.
QWidget *build(const PlainItem &item, QWidget *parent, Read &read)
{
    QWidget *w = nullptr;
    switch (item.kind) {
    case PlainItem::Panel:
        w = new QWidget(parent);
        break;
    case PlainItem::Image: {
        auto *label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QRect r = item.imageRect;
        // The margins push the top-left aligned pixmap to where the picture was drawn: an
        // imageRect at (10, 20) gives margins of 10 and 20.
        label->setContentsMargins(r.left(), r.top(), 0, 0);
        label->setPixmap(readAt(item.source, r.size(), parent->devicePixelRatioF(), read));
        w = label;
        break;
    }
    case PlainItem::List: {
        auto *list = new QListWidget(parent);
        list->addItems(item.lines);
        list->setCurrentRow(item.currentRow);
        w = list;
        break;
    }
    case PlainItem::Text: {
        auto *label = new QLabel(item.text, parent);
        label->setAlignment(item.alignment);
        label->setWordWrap(item.wordWrap);
        w = label;
        break;
    }
    case PlainItem::ScrollArea: {
        auto *area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        if (!item.children.isEmpty())
            area->setWidget(build(item.children.first(), area, read));
        w = area;
        break;
    }
    case PlainItem::ScrollBar: {
        auto *bar = new QScrollBar(item.orientation, parent);
        bar->setRange(item.minimum, item.maximum);
        bar->setPageStep(item.pageStep);
        w = bar;
        break;
    }
    }
    w->setGeometry(item.geometry);
    w->setFont(item.font);
    w->setPalette(item.palette);
    w->setAutoFillBackground(item.fillBackground);
    // A scroll area's content was already built in its case above; going over its children here
    // would make it twice.
    if (item.kind == PlainItem::Panel || item.kind == PlainItem::Image) {
        for (const PlainItem &child : item.children)
            build(child, w, read);
    }
    return w;
}

} // namespace

PlainItem describe(QWidget *screen, const std::function<QString(const Picture *)> &sourceOf)
{
    return describeWidget(screen, sourceOf);
}

// Counts places and not files: a picture shown twice counts as two, though it is read once per
// size.
int pictureCount(const PlainItem &page)
{
    int n = page.kind == PlainItem::Image ? 1 : 0;
    for (const PlainItem &child : page.children)
        n += pictureCount(child);
    return n;
}

QWidget *showPlainPage(const PlainItem &page, QWidget *parent, const QString &catalogue)
{
    // Nothing on the page comes from these fields; reading and splitting them only adds its time
    // to the showing. A catalogue that cannot be opened is passed over.
    if (!catalogue.isEmpty()) {
        QFile file(catalogue);
        if (file.open(QIODevice::ReadOnly)) {
            QList<QStringList> fields;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                fields << line.split(QStringLiteral(" / "));
        }
    }
    // The table lasts for one call, so it carries no picture over to the next showing.
    Read read;
    QWidget *w = build(page, parent, read);
    // Qt does not show a child added to an already visible parent by itself; the widgets inside
    // the page appear along with it.
    w->show();
    w->raise();
    return w;
}
