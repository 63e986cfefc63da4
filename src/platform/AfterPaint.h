#pragma once

#include <QObject>

#include <functional>

// Work that runs once the event loop has handled what it was already asked to do, the paints
// already asked for included: a request is posted at the low priority at which widgets ask to
// be painted, so that a screen that asks for slow work while it is being shown paints first.
// Asked for again before it has run, the work runs once. A request not yet run is dropped when
// this object is destroyed, with the object that owns it.
class AfterPaint : public QObject
{
    Q_OBJECT
public:
    explicit AfterPaint(std::function<void()> work, QObject *parent = nullptr);

    // Asks for the work to run after the paints already asked for.
    void request();
    // Drops the request: the work does not run unless asked for again.
    void cancel();
    // Runs the work now when it is asked for and has not run yet; the request is then done.
    void flush();
    bool isPending() const { return m_pending; }

protected:
    bool event(QEvent *e) override;

private:
    std::function<void()> m_work;
    bool m_pending = false;
    // Whether a request is posted and not yet handled; one cancelled and asked for again
    // before it is handled is still that one.
    bool m_posted = false;
};
