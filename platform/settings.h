#pragma once

#include <QSettings>

// The INI file of the window state and the update check ("Scribant.ini" in
// the data folder). Adds nothing to QSettings but its constructors; the key
// names below are the ones the main window reads at start-up and writes on
// close (all outside any group).
class CSettings : public QSettings
{
    Q_OBJECT

public:
    // The INI file fileName.
    explicit CSettings(const QString& fileName);
    // "<executable base name>.ini" in the current folder.
    CSettings();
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
