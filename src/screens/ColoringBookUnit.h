#pragma once

#include "frame/ScreenFrame.h"
#include "platform/AfterPaint.h"
#include "platform/Picture.h"

#include <QList>

#include <memory>

class QLabel;
class QScrollArea;
#include "platform/PagePrinter.h"

// One thumbnail of the grid: a grey panel with the page's picture and its label. The whole
// thumbnail is one button: clicks, the mouse entering and leaving, the keyboard.
class Thumbnail : public Picture
{
    Q_OBJECT
public:
    explicit Thumbnail(QWidget *parent = nullptr);

    // The thumbnail's number n, on the panel and its picture.
    void setTag(int tag);

    Picture *image;
    QLabel *pageLabel;

protected:
    // A page the keyboard moves to is scrolled into view.
    void focusInEvent(QFocusEvent *e) override;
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
    // Thumbnail n of the grid, made when no earlier showing has made it.
    Thumbnail *thumbnail(int n);
    // Reads the thumbnails' pictures not read while the grid was built, in grid order.
    void readLaterPictures();
    // Ends the grid at thumbnail n, whose picture cannot be read.
    void endGridAt(int n);

    std::unique_ptr<PagePrinter> m_printer;
    // Every thumbnail made so far, shown or not, in grid order.
    QList<Thumbnail *> m_thumbnails;
    // Thumbnails of this showing whose pictures are still to be read: number and file.
    QList<std::pair<int, QString>> m_unread;
    // They are read just after the screen's first paint; leaving the screen drops that read.
    AfterPaint m_readLater;
    // Measures page labels; never shown.
    QLabel *m_measure;
};
