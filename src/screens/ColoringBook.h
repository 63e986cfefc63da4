#pragma once

#include "frame/ContentScreen.h"
#include "platform/AfterPaint.h"
#include "platform/PictureButton.h"
#include "rules/WheelNotches.h"

#include <QFileInfoList>
#include <QHash>
#include <QList>

#include <memory>

class QLabel;
class QScrollArea;
#include "platform/PagePrinter.h"

// One thumbnail of the grid: a grey panel with the page's picture and its label. The whole
// thumbnail is one button: clicks, the mouse entering and leaving, the keyboard.
class Thumbnail : public PictureButton
{
    Q_OBJECT
public:
    // The page's picture is read through `names`, the book's lookup.
    Thumbnail(NameLookup &names, QWidget *parent);

    // The file name (without folder) of the page the thumbnail shows, the same for the
    // thumbnail and its colouring page.
    const QString &pageFile() const { return m_pageFile; }
    void setPageFile(const QString &name) { m_pageFile = name; }
    // The page number that file name starts with; 0 when it starts with none.
    int number() const;

    Picture *pagePicture() const { return m_picture; }
    QLabel *pageLabel() const { return m_pageLabel; }

protected:
    // A page the keyboard moves to is scrolled into view.
    void focusInEvent(QFocusEvent *e) override;

private:
    Picture *m_picture;
    QLabel *m_pageLabel;
    QString m_pageFile;
};

// The colouring book: a grid of page thumbnails that scrolls with the wheel, a preview of the
// chosen page and the print button.
class ColoringBook : public ContentScreen
{
    Q_OBJECT
public:
    // The screen shows the colouring pages of `book`, with built-in pictures from `art`.
    // Without a printer it prints on the system's default printer.
    ColoringBook(Book &book, Navigator &navigator, BuiltinArt::Cache &art,
                 std::unique_ptr<PagePrinter> printer = nullptr, QWidget *parent = nullptr);
    ~ColoringBook() override;

    QScrollArea *grid() const { return m_grid; }
    Picture *previewFrame() const { return m_previewFrame; }
    Picture *preview() const { return m_preview; }
    PictureButton *printButton() const { return m_printButton; }

    // The thumbnails of the current showing; thumbnail n is thumbnails()[n − 1].
    const QList<Thumbnail *> &thumbnails() const { return m_shownThumbnails; }
    // File name (without folder) of the page in the preview; empty when none is chosen.
    const QString &previewFile() const { return m_previewFile; }

    // Shows the colouring page of a thumbnail's file name in the preview, with the print
    // button. A name that does not start with a page number raises ProgramError.
    void choosePage(const QString &fileName);
    void thumbnailEntered(Thumbnail *panel);
    void thumbnailLeft(Thumbnail *panel);
    // Scrolls the grid by the whole notches the turns so far make up (in eighths of a degree,
    // positive upwards) when the point lies over it; returns whether the wheel was handled.
    bool scrollGrid(int wheelDelta, QPoint globalPos);
    void printPage();

    static constexpr BgrColour ThumbColour = 0xB2B2B2;
    static constexpr BgrColour ThumbHoverColour = 0xFE9933;

protected:
    void onShown() override;
    void onLeft() override;
    void layOut() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_grid;
    Picture *m_previewFrame;
    Picture *m_preview;
    PictureButton *m_printButton;
    QList<Thumbnail *> m_shownThumbnails;
    QString m_previewFile;

    // The files of the preview folder in name order.
    QFileInfoList previewFiles() const;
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
    // The wheel's part-turned notch.
    WheelNotches m_wheel;
    // The size adjustSize gives a page label with `text` in `font`, measured on m_measure.
    QSize labelSize(const QFont &font, const QString &text);
    // Measures page labels; never shown.
    QLabel *m_measure;
    // The sizes measured so far, by font and text. The page labels say the same in the same
    // fonts showing after showing, and measuring a text costs more than the rest of a
    // thumbnail: the sizes are kept for as long as the screen lives, and all let go when there
    // are more than 4,096 of them, far more than the pages of a book in its two fonts.
    QHash<QString, QSize> m_labelSizes;
};
