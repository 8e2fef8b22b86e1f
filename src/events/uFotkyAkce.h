#pragma once

#include <QString>

// Where an event's photographs are read from. Stored paths and folders may
// come from a Windows installation ("C:\Fotky\Tabor", "den1\a.jpg"): they are
// read with "/" as the separator, and a path with a drive letter counts as
// absolute (it is never joined to the folder).

// The path as this system reads it: "\" becomes "/".
QString NormalizedPhotoPath(const QString& path);
bool IsAbsolutePhotoPath(const QString& path);
// The file to show for a stored path: the folder + the path when that file
// exists, else the path itself when it is absolute and exists, else
// `unknown` (the default picture).
QString ResolvePhotoPath(const QString& folder, const QString& stored, const QString& unknown);
// The path to store for a chosen file: relative to the folder when the file
// lies inside it, else the absolute path.
QString PhotoPathToStore(const QString& folder, const QString& file);
// The folder of the full-screen window and of the default picture:
// DataDir + "fotky/".
QString EventPhotoDir();
QString UnknownPhotoPath();
