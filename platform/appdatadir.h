#pragma once

#include <QDir>
#include <QString>

// The data folder's name inside AppDataFolder(): the settings of every
// copy of the program live there.
inline constexpr char kDataFolderName[] = ".karnodex";

// The per-user folder that holds the data folder: the XDG config home
// ($XDG_CONFIG_HOME when it is an absolute path, else ~/.config).
QString AppDataFolder();

// The data folder subFolder inside AppDataFolder(), created with its parents
// when missing. Nothing is reported: a folder that cannot be created or
// entered leaves the result on the folder above it, and a missing
// AppDataFolder() on the current folder.
QDir GetAppDataDir(const QString& subFolder);
