#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

class QLabel;
class QPushButton;

// The About box: modeless, above the main window, hidden again by "Ok" and by nothing else.
// It reappears where it was when hidden, also when the user moved it with the window manager.
class TCreditForm : public QDialog
{
    Q_OBJECT
public:
    explicit TCreditForm(QWidget *owner);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11;
    QPushButton *Button1;
    QLabel *Label17;

    void Button1Click();

    void setVisible(bool visible) override;
    // Esc and the window manager's close end up here: the box stays.
    void reject() override;

protected:
    void hideEvent(QHideEvent *e) override;

private:
    // Sizes every line to its text.
    void sizeLines();

    bool m_sized = false;
    // Where the box was when it was last hidden; none before its first showing.
    std::optional<QPoint> m_place;
};
