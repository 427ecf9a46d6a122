#pragma once

#include "services/quorvaneserver.h"

class CUserPrompt;

// The publishing server as the program runs it: a server that cannot listen
// says so in a critical box.
class CPromptingQuorvaneServer : public CQuorvaneServer
{
    Q_OBJECT

public:
    // prompt is not owned; null uses the program's real boxes.
    explicit CPromptingQuorvaneServer(CUserPrompt* prompt = nullptr, QObject* parent = nullptr);

protected:
    void ReportStartFailure(const QString& title, const QString& text) override;

private:
    CUserPrompt* m_prompt;
};
