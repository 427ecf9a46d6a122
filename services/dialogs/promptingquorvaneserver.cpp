/*
 * Sends the publishing server's start failures to a critical box with only an OK button, using the
 * given prompt or the default one.
 */
#include "services/dialogs/promptingquorvaneserver.h"

#include "widgets/userprompt.h"

CPromptingQuorvaneServer::CPromptingQuorvaneServer(CUserPrompt* prompt, QObject* parent)
    : CQuorvaneServer(parent)
    , m_prompt(prompt != nullptr ? prompt : CUserPrompt::Default())
{
}

void CPromptingQuorvaneServer::ReportStartFailure(const QString& title, const QString& text)
{
    m_prompt->Message(nullptr, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}
