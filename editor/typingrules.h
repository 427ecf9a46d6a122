#pragma once

#include <QString>

// The capital rules of typing, free of widgets: with the line-start option a
// lower-case letter typed as the first character other than white space after
// a typed line break becomes upper case; with the punctuation option so does
// one typed after ".", "?" or "!", any straight double quotation marks and at
// least one white-space character. Each rule keeps a small state that every
// typed text moves on; a text that is not exactly one UTF-16 unit resets it.
//
// Modifier keys pressed alone (Shift, Caps Lock, Alt, AltGr, Meta, Num Lock
// and the like) type nothing and leave both states as they were, so that a
// mark that needs Shift on the keyboard counts like any other.
class CTypingRules
{
public:
    void SetOptions(bool atLineStart, bool afterPunctuation);
    bool CapitalAtLineStart() const { return m_atLineStart; }

    // Moves both rules on by the text of one typed key; true when the key's
    // character is due to become upper case. A modifier key alone changes
    // nothing and gives false.
    bool StepKey(int key, const QString& text);
    // The same for a text that arrives without a key (an input method's).
    bool Step(const QString& text);

    int LineState() const { return m_lineState; }
    int PunctuationState() const { return m_punctuationState; }

    static bool IsModifierKey(int key);

private:
    bool StepLineStart(QChar c);
    bool StepPunctuation(QChar c);

    bool m_atLineStart = false;
    bool m_afterPunctuation = false;
    int m_lineState = 0;
    int m_punctuationState = 0;
};
