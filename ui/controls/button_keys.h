// How the keyboard reaches a window's push buttons where a button cannot see the key itself, as
// on the classic desktop, in one place for every window of the program:
//
// - Enter (Return, or the keypad's Enter) on a focused push button clicks it, as Space does.
//   Anywhere else in a window that has default buttons (BitmapButton::IsEnterDefault), it clicks
//   the first of them that is enabled, in the order of the window's controls, or does nothing.
//   Qt's own default button is a dialog's, and its look is the style's.
// - A button's mnemonic with Shift held, Alt+Shift with the underlined letter, clicks it as the
//   mnemonic does, which Qt takes with Alt alone.
//
// It does not decide where the focus goes when a focused button is disabled: the window does,
// with its button table.
#pragma once

// Call once, after the QApplication exists and before any window. One filter on the application
// sees every control's keys and clicks, also those of controls made later, before the control
// and any control around it, whatever a desktop's theme makes them do with a key. Installed
// first, it comes after every filter installed later: a screen reader's bridge has the keys
// before it and keeps the ones its reader wants.
void InstallButtonKeys();
