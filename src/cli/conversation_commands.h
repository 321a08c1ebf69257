#pragma once

#include "cli/console.h"

#include <QStringList>

// corvane-tool try and corvane-tool test: a conversation played on a script as the game plays
// it, and test plans of such conversations with what each step must give.

namespace cli {

struct TryOptions {
    QStringList approaches; // the steps: approach names or codes, "end", "new-day"
    QString stateFile;
    QStringList settings;
    QString give;           // the item handed over on the give steps
    QString speech;         // the .edt of the character talked to
    QString stateOut;
    bool json = false;
};

int tryConversation(const QString& file, const TryOptions& options, Console& console);
int testPlans(const QStringList& plans, Console& console);

} // namespace cli
