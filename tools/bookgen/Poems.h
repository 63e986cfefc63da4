#pragma once

#include <QList>
#include <QString>

// One rhyme of the sample book, as the catalogue lists it.
struct CataloguePoem
{
    int line = 0; // catalogue line number, from 1
    QString english;
    QString slovak;
    QString czech;
    QString page;
};

// Reads the rhymes from `path`: UTF-8, one "English / Slovak / Czech / page" per line.
// Throws std::runtime_error when the file cannot be read or a line breaks that form.
QList<CataloguePoem> readPoems(const QString &path);

// Writes the catalogue: UTF-8 without a byte-order mark, every line ended by CR LF.
void writeCatalogue(const QList<CataloguePoem> &poems, const QString &path);
