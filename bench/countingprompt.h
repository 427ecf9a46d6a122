#pragma once

#include "widgets/userprompt.h"

// Answers every box with its default button and counts them, so that a
// benchmark of the real window runs through its questions unattended.
class CCountingPrompt : public CUserPrompt
{
public:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton,
                                        Qt::TextFormat, const ButtonTexts&) override
    {
        ++m_messages;
        return defaultButton;
    }
    int m_messages = 0;
};
