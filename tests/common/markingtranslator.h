#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace ScribantTest {

// Installed for its lifetime, it "translates" every text into itself between
// guillemets, "«Settings not saved»", so that a test sees which parts of what
// the user is shown went through translation and which stayed literal.
class CMarkingTranslator : public QTranslator
{
public:
    CMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~CMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    CMarkingTranslator(const CMarkingTranslator&) = delete;
    CMarkingTranslator& operator=(const CMarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(sourceText));
    }

    // Whether text is one translated text, with only arguments filled in.
    static bool IsTranslated(const QString& text)
    {
        return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
    }
};

} // namespace ScribantTest
