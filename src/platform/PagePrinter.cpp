#include "platform/PagePrinter.h"

#include "rules/PrintLayout.h"
#include "rules/ProgramError.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

PagePrinter::~PagePrinter() = default;

void PagePrinter::printPage(const QImage &page, const QString &title)
{
    const auto refuse = [&title](const QString &cause) {
        return ProgramError(QStringLiteral("Nelze vytisknout „%1“: %2.").arg(title, cause));
    };

    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw refuse(QStringLiteral("v systému není nastavena výchozí tiskárna"));
    if (page.isNull())
        throw refuse(QStringLiteral("stránka nemá žádný obrázek"));

    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (!printer.isValid())
        throw refuse(QStringLiteral("tiskárna „%1“ není dostupná").arg(printerInfo.printerName()));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);

    QPainter painter;
    if (!painter.begin(&printer))
        throw refuse(
            QStringLiteral("tiskárna „%1“ nemůže začít tisk").arg(printerInfo.printerName()));
    try {
        // The page width of the landscape sheet, in device pixels.
        painter.drawImage(printRect(printer.width()), page);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end())
        throw refuse(
            QStringLiteral("tiskárna „%1“ stránku nepřijala").arg(printerInfo.printerName()));
}
