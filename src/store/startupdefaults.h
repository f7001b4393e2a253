#ifndef STARTUPDEFAULTS_H
#define STARTUPDEFAULTS_H

#include "alldata.h"

#include <QString>

// The values the parameter set shows before any device has sent its own.
namespace startupdefaults
{

// The password used until a device or a data file brings its own.
QString defaultPassWord();

// configured when it is six decimal digits, else the default.
QString passWordOrDefault(const QString &configured);

// Writes the start-up values into data. Fields with no start-up value of
// their own (link bytes and groups, spare bytes, the unused graphic-EQ
// slots) keep what they hold.
void apply(ChDataBlock &data, const QString &passWord);

} // namespace startupdefaults

#endif // STARTUPDEFAULTS_H
