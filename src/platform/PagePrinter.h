#pragma once

#include <QString>

class QImage;

// The system's default printer as the colouring book needs it: one picture, one landscape page,
// one print job. Screens hold a PagePrinter so that their tests can put a recording one in its
// place; this class itself prints through Qt PrintSupport (CUPS on Linux).
class PagePrinter
{
public:
    PagePrinter() = default;
    PagePrinter(const PagePrinter &) = delete;
    PagePrinter &operator=(const PagePrinter &) = delete;
    virtual ~PagePrinter();

    // Prints `page` on the system's default printer: landscape, job title `title`, the picture
    // stretched into printRect(page width in device pixels). Throws ProgramError when there
    // is no default printer or the job cannot be started; a drawing failure after the
    // document began aborts the job.
    //
    // On CUPS, Qt collects the page in a temporary PDF and hands it to the scheduler when the
    // document ends; Qt's CUPS engine cannot abort, so there a failure while drawing ends the
    // document with what was drawn. A null picture is refused before anything starts.
    virtual void printPage(const QImage &page, const QString &title);
};
