// Stands between the accessibility bus and Qt 6.4's bridge to it, so that no question of an
// assistive technology can end or stall the program. The bridge takes any question to any object:
// an edit's question to a panel, a table's question to a cell, a property asked without its name
// end the program; a text's extents up to an offset far past its end are counted character by
// character, and a text's bounded ranges are never answered. The guard lets a question through
// where the object's own description on the bus lists its interface, its method or property and
// its arguments, and the bridge answers it soundly; every other question gets an error at once.
// Linux only, where Qt reads a program through the bus.
#pragma once

// Call once, after the QApplication exists: the guard takes its place whenever the bridge comes
// up, at the start or when a reader first turns assistive technology on.
void GuardAccessibilityBus();
