#include "art/BuiltinArt.h"

#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QPointer>

namespace BuiltinArt {
namespace {

// The built-in pictures decoded so far, each at the sizes it is drawn at. The screens draw a
// picture at a few sizes at most (the list frames are stretched), and those copies are shared
// by every control that draws the picture at that size.
struct Decoded : QObject
{
    using QObject::QObject;
    struct Copy
    {
        QSize size;
        QPixmap pixmap;
    };
    QHash<QString, QList<Copy>> pictures;
};

// The sizes of one picture kept at a time: enough for the sizes the screens draw it at, and a
// bound for a window resized again and again.
constexpr qsizetype SizesKept = 4;

Decoded &store()
{
    // Kept for as long as the application object lives.
    static QPointer<Decoded> store;
    if (!store)
        store = new Decoded(QCoreApplication::instance());
    return *store;
}

[[noreturn]] void throwMissing(const QString &name)
{
    throw ProgramError(
        QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.").arg(path(name)));
}

} // namespace

QString path(const QString &name)
{
    return QStringLiteral(":/art/") + name;
}

QSize naturalSize(const QString &name)
{
    return QImageReader(path(name)).size();
}

QPixmap picture(const QString &name)
{
    return picture(name, QSize());
}

QPixmap picture(const QString &name, QSize drawn)
{
    QList<Decoded::Copy> &copies = store().pictures[name];
    for (const Decoded::Copy &copy : std::as_const(copies))
        if (copy.size == drawn)
            return copy.pixmap;
    // Read with QImageReader rather than QPixmap::load, which would keep a further copy of
    // the whole picture in the application's pixmap cache.
    QImage image = QImageReader(path(name)).read();
    if (image.isNull()) {
        if (copies.isEmpty())
            store().pictures.remove(name);
        throwMissing(name);
    }
    // Scaled here once, not by each control at its paint.
    if (!drawn.isEmpty() && drawn != image.size())
        image = image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Beyond the sizes kept, the oldest copy no control holds any longer goes.
    if (copies.size() >= SizesKept) {
        for (qsizetype i = 0; i < copies.size(); ++i)
            if (copies[i].pixmap.isDetached()) {
                copies.removeAt(i);
                break;
            }
    }
    copies.append({drawn, pixmap});
    return pixmap;
}

void show(Picture *target, const QString &name)
{
    target->setSourcedPicture(naturalSize(name),
                              [name](QSize drawn) { return picture(name, drawn); });
}

} // namespace BuiltinArt
