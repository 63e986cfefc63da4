/*
 * Keeps a book's folder by handing it to the lookup, whose constructor makes it absolute.
 */
#include "rules/Book.h"

Book::Book(const QString &folder) : m_names(folder) {}
