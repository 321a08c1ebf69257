/*
 * Looks up a field's index by its exact heading, in Fields order.
 */
#include "semantics/field_table.h"

int fieldIndexOfHeading(const QString& heading)
{
    for (int i = 0; i < FieldCount; ++i)
        if (heading == QStringView(Fields[static_cast<size_t>(i)].heading))
            return i;
    return -1;
}
