#pragma once

#include <QString>

class CAutoCorrectEdit;
class QPlainTextEdit;

// How far back the mirror window shows the reporter's text: enough for a
// full screen at any font size, short enough to refresh at every word end.
constexpr int kMirrorTailLength = 2500;

// The part of text that the mirror shows: everything after the last line
// feed that lies at least kMirrorTailLength characters before the end, or
// the whole text when there is none.
QString MirrorTail(const QString& text);

// Puts the tail of source's text into the mirror editor, scrolled to its end.
void UpdateMirrorEditor(const QPlainTextEdit& source, CAutoCorrectEdit* mirror);
