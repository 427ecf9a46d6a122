#pragma once

#include <QSettings>

// The INI file of the window state and the update check ("Scribant.ini" in
// the data folder). Adds to QSettings only its constructors and a write that
// tells its own result; the key names below are the ones the main window
// reads at start-up and writes on close (all outside any group).
class CSettings : public QSettings
{
    Q_OBJECT

public:
    // The INI file fileName.
    explicit CSettings(const QString& fileName);
    // "<executable base name>.ini" in the current folder.
    CSettings();

    // Writes the values set so far to the file now; false when the file could
    // not be written (the values stay pending for a later try). Unlike
    // status(), which keeps the first error of the object's whole life, the
    // result is that of this attempt alone.
    bool WriteFile();
};

inline constexpr char kIniFileName[] = "Scribant.ini";
inline constexpr char kIniShortformsVisible[] = "SHORTFORMSVISIBLE";
inline constexpr char kIniScriptplayerVisible[] = "SCRIPTPLAYERVISIBLE";
inline constexpr char kIniAppearanceVisible[] = "APPEARANCEVISIBLE";
inline constexpr char kIniGeometry[] = "GEOMETRY";
inline constexpr char kIniPositions[] = "POSITIONS";
inline constexpr char kIniEditFrame[] = "EDITFRAME";
inline constexpr char kIniEditFrameMirror[] = "EDITFRAMEMIRROR";
inline constexpr char kIniRecentFileList[] = "recentFileList";
