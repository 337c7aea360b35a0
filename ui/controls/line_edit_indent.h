// Where a QLineEdit starts its text: this many pixels inside its contents rectangle less its text
// margins. Qt keeps the figure to itself.
#pragma once

inline constexpr int kLineEditTextIndent = 2;
