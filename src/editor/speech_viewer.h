#pragma once

#include <QString>

// The speech text viewer's controls: the box that switches it on, the two stepping buttons,
// the message number and the message's text, and the chosen .edt file.
struct SpeechViewer {
    bool Check_Enabled = false;
    bool Check_Value = false;
    bool Com1_Enabled = false;
    bool Com2_Enabled = false;
    int message = 0; // the message number; -1 when byte 14 says nothing
    QString L_Edt;   // the message's text as shown: read from the file, or "ignored"
    bool Ignored = false; // L_Edt says that byte 14 makes the NPC say nothing
    QString SpeechPath;
    int SpeechKind = 0; // the viewer kind of speech/edt.h, 0 while off

    // The label that shows the message number.
    QString L_Message() const { return QString::number(message); }

    // Shows a message's text (or none); shows that the NPC says nothing.
    void showText(const QString& text)
    {
        Ignored = false;
        L_Edt = text;
    }
    void showIgnored();
    // Makes the text again in the language in use (a message's text stays as the file has it).
    void renderText();
};
