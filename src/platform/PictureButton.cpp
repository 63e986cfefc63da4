#include "platform/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// What assistive technologies see of a picture button: a button with a press action.
class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The click runs from the event loop, where the application's error handler catches
        // what the click raises, as it does for a mouse click.
        QMetaObject::invokeMethod(button(), &PictureButton::click, Qt::QueuedConnection);
    }

private:
    PictureButton *button() const { return static_cast<PictureButton *>(widget()); }
};

QAccessibleInterface *pictureButtonAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureButton"))
        return new PictureButtonAccessible(static_cast<PictureButton *>(object));
    return nullptr;
}

void installPictureButtonAccessible()
{
    QAccessible::installFactory(pictureButtonAccessible);
}

} // namespace

// Picture buttons are presented to assistive technologies so on whatever application object the
// process makes, the program's or a plain one: the factory is installed as that object is made,
// once, rather than looked for at every button.
Q_COREAPP_STARTUP_FUNCTION(installPictureButtonAccessible)

PictureButton::PictureButton(QWidget *parent) : Picture(parent)
{
    // Reached by Tab only: a mouse click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

PictureButton::PictureButton(NameLookup &names, QWidget *parent) : Picture(names, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::click()
{
    Q_EMIT clicked();
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    Picture::paintEvent(e);
    if (!m_showFocus || !hasFocus())
        return;
    // A ring a child sees on any picture: dark blue, edged in white on both sides.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Around the picture as drawn, where it can be seen: a tile partly outside its parent keeps
    // its whole ring.
    QRect around = drawRect().isEmpty() ? rect() : drawRect() & rect();
    around &= visibleRegion().boundingRect();
    const QRectF ring = QRectF(around).adjusted(3, 3, -3, -3);
    p.setPen(QPen(Qt::white, 6));
    p.drawRoundedRect(ring, 6, 6);
    p.setPen(QPen(QColor(0x0b, 0x3d, 0x91), 3));
    p.drawRoundedRect(ring, 6, 6);
}

bool PictureButton::event(QEvent *e)
{
    // Focus that came without the user (the first control of a window that opens, the next
    // one when a screen is left) is neither shown nor acted on: the first Tab or arrow key
    // shows where it is, without moving it.
    if (e->type() == QEvent::KeyPress && hasFocus() && !m_showFocus) {
        const auto *key = static_cast<QKeyEvent *>(e);
        if (movesFocus(key)) {
            showFocusRing(true);
            e->accept();
            return true;
        }
    }
    return Picture::event(e);
}

bool PictureButton::movesFocus(const QKeyEvent *e)
{
    if ((e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_showFocus && plain && !e->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        e->accept();
        click();
        return;
    }
    // Arrows go from button to button as Tab does.
    if (m_showFocus && plain && movesFocus(e)) {
        e->accept();
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
        return;
    }
    Picture::keyPressEvent(e);
}

void PictureButton::showFocusRing(bool on)
{
    if (m_showFocus == on)
        return;
    m_showFocus = on;
    // While the ring is shown, a mouse press on any picture, a button or not, takes it away.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    update();
}

bool PictureButton::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<Picture *>(watched))
        showFocusRing(false);
    return Picture::eventFilter(watched, e);
}

void PictureButton::focusInEvent(QFocusEvent *e)
{
    Picture::focusInEvent(e);
    showFocusRing(e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason);
}

void PictureButton::focusOutEvent(QFocusEvent *e)
{
    Picture::focusOutEvent(e);
    showFocusRing(false);
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    e->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    e->accept();
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    Picture::enterEvent(e);
    Q_EMIT mouseEntered();
}

void PictureButton::leaveEvent(QEvent *e)
{
    Picture::leaveEvent(e);
    Q_EMIT mouseLeft();
}
