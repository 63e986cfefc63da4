#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>

// A label that keeps its laid-out text between paints: laying out a line of text costs far
// more than drawing it, and the program's labels say the same showing after showing. A label
// that is not one line of plain text in an enabled label without a frame, margins or buddy is
// drawn as QLabel draws it.
class Label : public QLabel
{
    Q_OBJECT
public:
    // The text is shown as it is: names from the book are never read as markup.
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool drawsOneLine() const;

    QStaticText m_line;
    QFont m_lineFont;
    QSizeF m_lineSize;
};

// Where the glyphs of a one-line plain-text label are drawn, in the label's own coordinates, as
// QLabel and Label place the text (left, vertically centred).
QRect textInkRect(const QLabel *label);
