// How the keyboard and the mouse reach a window's push buttons, as on the classic desktop, in one
// place for every window of the program:
//
// - Enter (Return, or the keypad's Enter) on a focused push button clicks it, as Space does.
//   Anywhere else in a window that has default buttons (BitmapButton::IsEnterDefault), it clicks
//   the first of them that is enabled, in the order of the window's controls, or does nothing.
// - A button's mnemonic, Alt with the underlined letter, clicks it at once, also with Shift held,
//   without Qt's delay for showing the button pressed; a key press has then done its work when
//   it returns.
// - A push button takes the keyboard focus by Tab and by the left mouse button only: after a
//   right or middle click the next Enter still goes where it went before.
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
