#pragma once

#include <QString>

namespace felt {

// The client's own libraries that load when first needed rather than at
// start-up (the device's audio, its positioning): looked for beside the
// program, and in the one further directory a test run names, never on a
// path built in or taken from outside.
namespace ProgramModules {

// The function `symbol` of the library `name`, or null where it isn't found.
void* resolve(const QString& name, const char* symbol);

// A further directory to look in after the program's own (test programs live
// apart from the libraries).
void setExtraDirectory(const QString& dir);

} // namespace ProgramModules

} // namespace felt
