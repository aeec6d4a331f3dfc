#pragma once

// The client's QML modules, for a program that shows its screens to name once.
// They are static libraries without plugins: a static plugin costs every import
// and every item's accessibility lookup a parse of its metadata. Naming each
// module's type registration keeps it in the program, and the engine runs it
// when a file first imports the module. A program that links the developer
// screens defines FELT_DEV_TOOLS_BUILT.

void qml_register_types_FeltStart();
void qml_register_types_Felt();
void qml_register_types_FeltScreens();
#if FELT_DEV_TOOLS_BUILT
void qml_register_types_FeltDev();
#endif

namespace {
struct FeltQmlModules {
    FeltQmlModules()
    {
        volatile auto start = &qml_register_types_FeltStart;
        volatile auto felt = &qml_register_types_Felt;
        volatile auto screens = &qml_register_types_FeltScreens;
        (void)start;
        (void)felt;
        (void)screens;
#if FELT_DEV_TOOLS_BUILT
        volatile auto dev = &qml_register_types_FeltDev;
        (void)dev;
#endif
    }
};
const FeltQmlModules feltQmlModules;
} // namespace
