/*
 * Turns one picture into one print job, with every refusal raised as a ProgramError that names the
 * title and the cause. The printer and the picture are checked before a QPrinter is set up, and
 * the QPainter then opens, fills and closes the job.
 */
#include "platform/PagePrinter.h"

#include "rules/PrintLayout.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The words the user reads, in the translations' context "PagePrinter".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PagePrinter)
};
} // namespace

PagePrinter::~PagePrinter() = default;

void PagePrinter::printPage(const QImage &page, const QString &title)
{
    const auto refuse = [&title](const QString &cause) {
        // Both arguments go in at one pass, so a title that itself contains "%2" is printed as it
        // stands.
        return ProgramError(Texts::tr("Nelze vytisknout „%1“: %2.").arg(title, cause));
    };

    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw refuse(Texts::tr("v systému není nastavena výchozí tiskárna"));
    if (page.isNull())
        throw refuse(Texts::tr("stránka nemá žádný obrázek"));

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (!printer.isValid())
        throw refuse(Texts::tr("tiskárna „%1“ není dostupná").arg(printerInfo.printerName()));
    // Set before the painter begins, since the width read for the drawing must be that of the
    // turned sheet.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);

    // Declared after the printer, so it is destroyed first, while its device still exists.
    QPainter painter;
    if (!painter.begin(&printer))
        throw refuse(Texts::tr("tiskárna „%1“ nemůže začít tisk").arg(printerInfo.printerName()));
    try {
        // The page width of the landscape sheet, in device pixels.
        painter.drawImage(printRect(printer.width()), page);
    } catch (...) {
        printer.abort();
        throw;
    }
    // Ended by hand because the destructor would drop the result.
    if (!painter.end())
        throw refuse(Texts::tr("tiskárna „%1“ stránku nepřijala").arg(printerInfo.printerName()));
}
