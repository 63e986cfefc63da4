#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

class QLabel;
class QPushButton;

// The About box: modeless, above the main window, hidden again by "Ok" and by nothing else.
// It reappears where it was when hidden, also when the user moved it with the window manager.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *owner);

    // The credits, line by line: the title, then the publisher, the art editor and the program
    // with a heading each.
    QLabel *titleLine() const { return m_titleLine; }
    QLabel *publisherLine() const { return m_publisherLine; }
    QLabel *publisherName() const { return m_publisherName; }
    QLabel *publisherAddress() const { return m_publisherAddress; }
    QLabel *publisherWeb() const { return m_publisherWeb; }
    QLabel *artHeading() const { return m_artHeading; }
    QLabel *artEditor() const { return m_artEditor; }
    QLabel *artEditorWeb() const { return m_artEditorWeb; }
    QLabel *programHeading() const { return m_programHeading; }
    QLabel *programmer() const { return m_programmer; }
    QLabel *programmerName() const { return m_programmerName; }
    QLabel *programmerWeb() const { return m_programmerWeb; }
    QPushButton *okButton() const { return m_okButton; }

    // The "Ok" button's click: hides the box.
    void dismiss();

    void setVisible(bool visible) override;
    // Esc and the window manager's close end up here: the box stays.
    void reject() override;

protected:
    void hideEvent(QHideEvent *e) override;

private:
    QLabel *m_titleLine, *m_publisherLine, *m_publisherName, *m_publisherAddress, *m_publisherWeb;
    QLabel *m_artHeading, *m_artEditor, *m_artEditorWeb;
    QLabel *m_programHeading, *m_programmer, *m_programmerName, *m_programmerWeb;
    QPushButton *m_okButton;

    // Sizes every line to its text.
    void sizeLines();

    bool m_sized = false;
    // Where the box was when it was last hidden; none before its first showing.
    std::optional<QPoint> m_place;
};
