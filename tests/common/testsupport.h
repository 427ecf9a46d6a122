#pragma once

#include <QString>

class QTemporaryDir;

namespace ScribantTest {

// Call in init() (and initTestCase()) of every test class: a connect or an
// auto-connect that finds no signal fails the test instead of only warning,
// so a changed signature can never silently disconnect a handler.
void failOnConnectionWarnings();

// Points the data folder (XDG config home), HOME and the standard paths at
// dir, so that a test never reads or writes the real home folder.
void sandboxHome(const QTemporaryDir& dir);

} // namespace ScribantTest
