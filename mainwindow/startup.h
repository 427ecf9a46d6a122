#pragma once

#include <QString>
#include <QStringList>

class CSingleInstance;
class CUserPrompt;
class QTranslator;

// The start-up steps of main that need no main window.

// Loads the program's catalogue for localeName (e.g. "nl_NL", then "nl")
// from the compiled-in translations, the toolkit's "qt_<localeName>" and our
// additions to the toolkit's catalogue, "toolkit_<localeName>" (texts that
// the toolkit's own catalogue lacks, such as Swedish standard buttons), and
// installs all three whether or not they were found (a missing one leaves
// English). The additions are installed last, so they are asked first.
void LoadTranslations(QTranslator& program, QTranslator& toolkit, QTranslator& toolkitAdditions,
                      const QString& localeName);

// The texts of the refusals of a start, translated: another copy runs; the
// other product's reporter program runs; no lock could be made at all, for
// the reasons in problem (one line each).
QString AlreadyRunningText();
QString OtherReporterRunningText();
QString NoLockText(const QString& problem);
// Shows a refusal of the start: a warning box "Scribant message" without a
// parent, before any window exists; its text also goes to the log.
void ShowStartRefusal(CUserPrompt* prompt, const QString& richText);
// Keeps a second copy from running, and this program from running beside
// the other product's reporter program: takes the lock of name and the lock
// of the data folder dataFolder into instance (held for as long as it lives)
// and probes the other program's lock. A data folder that takes no lock file
// is logged and the start goes on; so is an empty dataFolder (none could be
// made, and no settings are written). False, once the refusal is shown through
// prompt (and logged), when the start must not go on.
bool GuardStart(CSingleInstance& instance, const QString& name, const QString& dataFolder, CUserPrompt* prompt);

// The warning about slow devices, naming each report on a line of its own.
QString HardwareProblemText(const QStringList& reports);
