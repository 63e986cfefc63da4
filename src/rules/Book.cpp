#include "rules/Book.h"

Book::Book()
{
    for (int i = 0; i < SeasonEntryCount; ++i)
        m_seasons[std::size_t(i)] = seasonDefaults(SeasonEntry(i));
}
