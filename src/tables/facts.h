#pragma once

#include <QString>

namespace Position {

// Fact (trigger) number in, the fact's text out; no row (the table has gaps): unchanged.
void FactText(QString& code);
QString factText(int code);

} // namespace Position
