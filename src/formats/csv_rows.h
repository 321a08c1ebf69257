#pragma once

#include "language/language.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reading RFC 4180 CSV: fields separated by commas, rows ended by LF or CR LF (the last row
// may lack its line end), a field in double quotes may hold commas, line ends and doubled
// quotes ("") for one quote.

struct CsvRow {
    int line = 0; // the line (from 1) on which the row begins
    QStringList fields;
};

struct CsvRows {
    QList<CsvRow> rows;
    QString error; // "line 4: ..." when the text is not CSV, in the words of the reader
};

// The rows of the text. Empty lines are skipped.
CsvRows parseCsvRows(QStringView text, language::Reader reader = language::Reader::Tool);
