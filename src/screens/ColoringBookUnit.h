#pragma once

#include "content/ScreenFrame.h"

#include <QFrame>
#include <QList>

#include <memory>

class QLabel;
class QScrollArea;
#include "platform/PagePrinter.h"

// One thumbnail of the grid: a grey panel with the page's picture and its label. The whole
// thumbnail reports clicks and the mouse entering and leaving it (or any of its parts).
class Thumbnail : public QFrame
{
    Q_OBJECT
public:
    explicit Thumbnail(int tag, QWidget *parent = nullptr);

    int Tag;
    Picture *image;
    QLabel *pageLabel = nullptr;

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    // The keyboard reaches every page: Tab to it, Space or Enter to choose it.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_pressed = false;
    bool m_showFocus = false;
};

// The colouring book: a grid of page thumbnails that scrolls with the wheel, a preview of the
// chosen page and the print button.
class TColoringBookForm : public ContentScreen
{
    Q_OBJECT
public:
    // Without a printer the screen prints on the system's default printer.
    explicit TColoringBookForm(std::unique_ptr<PagePrinter> printer = nullptr,
                               QWidget *parent = nullptr);
    ~TColoringBookForm() override;

    QScrollArea *ScrollBox1;
    Picture *ImgList2;
    Picture *ImagePreview;
    Picture *ImagePrint;

    // The thumbnails of the current showing; thumbnail n is ImagePanel[n − 1].
    QList<Thumbnail *> ImagePanel;
    // File name (without folder) of the page in the preview; empty when none is chosen.
    QString ImageFileName;

    void Image1Click(int tag);
    void Panel1MouseEnter(Thumbnail *panel);
    void Panel1MouseLeave(Thumbnail *panel);
    // Scrolls the grid when the point lies over it; returns whether the wheel was handled.
    bool FormMouseWheel(int wheelDelta, QPoint globalPos);
    void ImagePrintClick();

    static constexpr TColor ThumbColour = 0xB2B2B2;
    static constexpr TColor ThumbHoverColour = 0xFE9933;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormPaint() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildGrid();

    std::unique_ptr<PagePrinter> m_printer;
};
