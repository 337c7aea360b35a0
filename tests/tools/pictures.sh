#!/usr/bin/env bash
# Renders the pictures of docs/ into a folder, without a display, with the faces of
# tests/support/fonts-liberation.conf: the window after a draw, a sort and a credit
# (screenshot.png), at twice the pixel density (screenshot@2x.png), with the keyboard focus on the
# navy grid (screenshot-focus.png), as it opens on a laptop's screen of 1366 x 768
# (screenshot-1366x768.png), and in the colours Qt gives it under GTK's Adwaita:dark and under a
# black, white and yellow KDE scheme (screenshot-dark.png, screenshot-high-contrast.png), and in
# GNOME's High Contrast and at its Large Text (screenshot-gnome-high-contrast.png,
# screenshot-gnome-large-text.png).
#   pictures.sh SCREENSHOT_TOOL OUTPUT_DIR
set -euo pipefail

tool=$1
output=$2
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE
FONTCONFIG_FILE=$(dirname "$(realpath "$0")")/../support/fonts-liberation.conf
mkdir -p "$output"
"$tool" "$output/screenshot.png"
QT_SCALE_FACTOR=2 "$tool" "$output/screenshot@2x.png"
"$tool" "$output/screenshot-focus.png" StringGridValue
"$tool" "$output/screenshot-1366x768.png" 1366x768
"$tool" "$output/screenshot-dark.png" AdwaitaDark
"$tool" "$output/screenshot-high-contrast.png" KdeBlackWhiteAndYellow
"$tool" "$output/screenshot-gnome-high-contrast.png" high-contrast
"$tool" "$output/screenshot-gnome-large-text.png" text-scaling=1.5
