#pragma once

#include <QPlainTextEdit>

// The reporter's editor: a plain-text editor whose key handler expands
// abbreviations, capitalises and turns shortcut keys into commands.
class CAutoCorrectEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CAutoCorrectEdit(QWidget* parent = nullptr);
};
