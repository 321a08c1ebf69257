/*
 * Cuts a filter string at its bars into description and pattern pairs, keeping their order.
 */
#include "platform/platform.h"

QList<FilterEntry> filterEntries(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<FilterEntry> entries;
    // A last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.append({parts[i], parts[i + 1]});
    return entries;
}
