#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

// The registry of the program: a key path such as "Software\Talbreck\ZUNO\LV"
// names an organisation ("Talbreck"), an application ("ZUNO") and a group
// ("LV"). Reads look at the machine-wide settings first and let the user's
// settings override them; writes go to the user's settings.

std::unique_ptr<QSettings> RegOpen(const QString& key, bool machineWide = false);

QString RegReadString(const QString& key, const QString& name, const QString& def);
bool RegReadBool(const QString& key, const QString& name, bool def);
int RegReadInt(const QString& key, const QString& name, int def);

// Writes the value to the user's settings; a value already stored there as
// the same text is not written again (the file stays untouched).
void RegWrite(const QString& key, const QString& name, const QVariant& value);
// Sets the value in open settings unless they already hold it as the same
// text: settings left unchanged are not written back when they close.
void RegSetChanged(QSettings& settings, const QString& name, const QVariant& value);
